#!/usr/bin/python3
"""The page in WebKitGTK, Safari's engine, in a window of its own on an X server (run it
through tests/support/mit-xvfb.sh): with JavaScript off it shows only its word why it cannot start,
centred; with JavaScript on it loads the page from its file, waits for the program's form,
checks a screenshot of the window as it opens, types on the focused scroll bar with real key
events from the X server (xdotool) and checks the fields and a screenshot again; then closes
the program by its button in a view that stays open.

Usage: test_webkit.py PAGE.html SCREENSHOT.png"""

import json
import os
import pathlib
import subprocess
import sys
import time

# The keys and the screenshots go through X, so GTK must use it, whatever the session offers.
os.environ["GDK_BACKEND"] = "x11"

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

import seite_geometrie as g  # noqa: E402
from test_kein_start import HINTERGRUND, bild_pruefen  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import xwd_bild  # noqa: E402

GEDULD = 30  # seconds WebKit may take to load, to answer or to show something

# Big enough for the form at zoom 1, so that the page does not scale it down.
FENSTER = (800, 640)


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


class Fenster:
    """A window with nothing but a web view in it."""

    def __init__(self):
        self.fenster = Gtk.Window(title="subnetzmaske")
        self.fenster.set_default_size(*FENSTER)
        self.ansicht = WebKit2.WebView()
        self.fenster.add(self.ansicht)
        self.fenster.show_all()
        self.ansicht.grab_focus()

    def _bis_fertig(self, starten, was):
        """Runs GTK's loop until starten(fertig)'s work calls fertig(ergebnis), at most
        GEDULD seconds; returns the result, or fails with the error it was given."""
        schleife = GLib.MainLoop()
        ausgang = {}

        def fertig(ergebnis=None, fehler=None):
            ausgang.update(ergebnis=ergebnis, fehler=fehler)
            schleife.quit()

        uhr = GLib.timeout_add(GEDULD * 1000, schleife.quit)
        starten(fertig)
        schleife.run()
        if not ausgang:
            raise AssertionError(f"{was}: nothing within {GEDULD} s")
        GLib.source_remove(uhr)
        if ausgang["fehler"]:
            raise AssertionError(f"{was}: {ausgang['fehler']}")
        return ausgang["ergebnis"]

    def warten(self, sekunden):
        """Lets GTK and WebKit run for a while."""
        self._bis_fertig(lambda fertig: GLib.timeout_add(int(sekunden * 1000), fertig),
                         "a pause")

    def laden(self, uri):
        def starten(fertig):
            def geladen(_ansicht, art):
                if art == WebKit2.LoadEvent.FINISHED:
                    fertig(True)

            def gescheitert(_ansicht, _art, _uri, fehler):
                fertig(fehler=fehler.message)
                return True

            self.ansicht.connect("load-changed", geladen)
            self.ansicht.connect("load-failed", gescheitert)
            self.ansicht.load_uri(uri)

        self._bis_fertig(starten, f"loading {uri}")

    def auswerten(self, ausdruck):
        """The value of a JavaScript expression in the page."""
        def starten(fertig):
            def ausgewertet(ansicht, ergebnis):
                try:
                    fertig(ansicht.evaluate_javascript_finish(ergebnis).to_string())
                except GLib.Error as fehler:
                    fertig(fehler=fehler.message)

            self.ansicht.evaluate_javascript(f"JSON.stringify({ausdruck})", -1, None, None,
                                             None, ausgewertet)

        return json.loads(self._bis_fertig(starten, ausdruck))

    def warten_bis(self, bedingung, was):
        """Until bedingung() returns True, GTK and WebKit running meanwhile; any other result
        is kept to say what it was."""
        ende = time.monotonic() + GEDULD
        while (ergebnis := bedingung()) is not True:
            pruefen(time.monotonic() < ende, f"{was}: {ergebnis}")
            self.warten(0.05)

    def x_fenster(self):
        return str(self.fenster.get_window().get_xid())

    def tasten(self, *namen):
        """Key presses from the X server (XTEST) into the focused window, which GTK hands to
        the web view as it hands any key."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_fenster()], check=True)
        subprocess.run(["xdotool", "key", "--delay", "20", *namen], check=True)

    def bild(self):
        """What the window shows on the X server, once WebKit has had time to paint."""
        self.warten(0.05)
        return xwd_bild.lesen(subprocess.run(["xwd", "-silent", "-id", self.x_fenster()],
                                             check=True, capture_output=True).stdout)


def main():
    seite, foto = sys.argv[1:3]
    f = Fenster()
    uri = pathlib.Path(seite).resolve().as_uri()
    einstellungen = f.ansicht.get_settings()
    einstellungen.set_enable_javascript(False)
    f.laden(uri)

    def hinweis():
        try:
            bild_pruefen(f.bild(), "JavaScript off", HINTERGRUND, True)
        except AssertionError as fehler:
            return str(fehler)
        return True

    # Until WebKit has painted the page in place of the empty window.
    f.warten_bis(hinweis, "the page without JavaScript")
    einstellungen.set_enable_javascript(True)
    f.laden(uri)
    f.warten_bis(lambda: f.auswerten(g.FORM_GEZEIGT) or "no form", "the form shows")
    links, oben, breite, hoehe = f.auswerten(g.FORM_ORT)
    pruefen((breite, hoehe) == g.FORM_GROESSE, f"the form is {breite} x {hoehe}")
    ursprung = (round(links), round(oben))
    pruefen(f.auswerten(g.FOKUS) == g.FOKUS_AUF_LEISTE, f"focus at start on {f.auswerten(g.FOKUS)}")
    g.bild_abwarten(f.bild, ursprung, g.panel_werte((0, 0, 0, 0)), 0, foto, GEDULD)

    # To the end, back to the start, then ten steps up: 10 is 00001010.
    f.tasten("End", "Home", *["Right"] * 10)
    erwartet = g.panel_werte((10, 0, 0, 0))
    f.warten_bis(lambda: (felder := f.auswerten(g.FELDER)) == g.feld_texte(erwartet) or felder,
                 "fields after End, Home, Right x 10")
    g.bild_abwarten(f.bild, ursprung, erwartet, 10, foto, GEDULD)

    # "schließen" by Space: WebKit asks the application to close the view, which this one, like
    # an app's web view, does not do; the page then says that the program has ended, the focus
    # on its button, and Enter on it starts the program again.
    f.tasten("Tab", "Tab", "Tab", "Tab")
    f.warten_bis(lambda: (fokus := f.auswerten(g.FOKUS)).startswith("Button2") or fokus,
                 "Tab to schließen")
    f.tasten("space")
    f.warten_bis(lambda: f.auswerten("!document.getElementById('beendet').hidden && "
                                     "document.activeElement.id == 'neu_starten'") or
                 f.auswerten(g.FOKUS), "the ended notice, the focus on Neu starten")
    f.tasten("Return")
    f.warten_bis(lambda: f.auswerten(g.FORM_GEZEIGT) or "no form", "the program started again")


if __name__ == "__main__":
    main()
