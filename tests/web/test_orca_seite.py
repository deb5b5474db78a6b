#!/usr/bin/python3
"""What Debian's Orca screen reader says of the page in Chromium as a blind learner uses it by
keys: the page loading and Orca's first reading of it, Tab to the address group and back to the
bar, End and Left on the bar, Tab through both radio groups and back. Chromium runs in a window
of its own with its accessibility on the accessibility bus; the keys come from the X server
(xdotool), as a keyboard's do. Each step waits until the page has taken the keys and Orca has
said what the step makes it say. Orca runs as in the window's test (tests/qt/zugang/test_orca.py),
skipped where it cannot be given a process namespace of its own and another Orca runs.
Usage (inside tests/support/mit-bus.sh and an X server): test_orca_seite.py SEITE.html"""

import os
import pathlib
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(1, os.path.join(HIER, "..", "support"))
from atspi_sitzung import tasten, warten  # noqa: E402
from cdp import Chromium, warten_bis  # noqa: E402
from orca_sitzung import ECHO, GEDULD, mit_orca  # noqa: E402

LEISTE = "document.querySelector('[data-name=ScrollBar1] input.wert')"
# Where the keyboard focus is: the bar, or a radio group's item.
FOKUS = """(() => { const a = document.activeElement; const c = a.closest("[data-name]");
  return c ? c.dataset.name + (a.type === "radio" ? ":" + a.dataset.index : "") : ""; })()"""
ADRESSEN = ("IP-Adresse panel.", "IP-Adresse.", "selected radio button")
BLOECKE = ("Bl\u00f6cke panel.", "1. Block.", "selected radio button")


def adressen(ip):
    return f"IP-Adresse {ip}, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"


def gelesen(gehoert):
    """Whether Orca, since it said the page loaded, has read it to its last control or gone into
    focus mode."""
    seit = gehoert[gehoert.index("Finished loading Form1 \u2013 Subnetzmaske."):]
    ende = [i for i, satz in enumerate(seit) if satz == "schlie\u00dfen"]
    return "Focus mode" in seit or (bool(ende) and "push button" in seit[ende[-1]:])


def als_lernende_bedienen(seite, mitschrift):
    def schritt(folge, fokus, *erwartet, wert=None, auch=()):
        """Keys, then the focus (and the bar's value) they lead to, and what Orca says: the
        utterances `erwartet` in this order, and those in `auch` in any."""
        anfang = mitschrift.stand()
        tasten(*folge, verzoegerung=40)
        warten_bis(lambda: seite.auswerten(FOKUS) == fokus or seite.auswerten(FOKUS),
                   f"the focus after {folge[-1]}", geduld=GEDULD)
        if wert is not None:
            warten_bis(lambda: seite.auswerten(f"{LEISTE}.value") == str(wert) or
                       seite.auswerten(f"{LEISTE}.value"), f"the bar at {wert}", geduld=GEDULD)
        echos = [ECHO[t] for t in folge if t in ECHO]
        mitschrift.erwarten(*echos, seit=anfang, was=f"the echo of {folge[0]}")
        mitschrift.erwarten(*erwartet, seit=anfang, was=" ".join(folge[:3]))
        for satz in auch:
            mitschrift.erwarten(satz, seit=anfang, was=" ".join(folge[:3]))

    mitschrift.erwarten("Finished loading Form1 \u2013 Subnetzmaske.", seit=0,
                        was="the page loading")
    # As a learner first listens: Orca reads the loaded page to its end, or, where the focus
    # reached the bar before it began, goes into focus mode. A key pressed while it still reads
    # cuts the reading short and changes what it says of the focus.
    warten(lambda: gelesen(mitschrift.saetze()), zeit=GEDULD,
           was="Orca to read the page to its end or to go into focus mode")
    schritt(["Tab"], "adressen:0", *ADRESSEN)
    # Back on the bar, which tells what it edits and what the AND gave.
    schritt(["shift+Tab"], "ScrollBar1", "IP-Adresse, 1. Block horizontal slider 0.",
            adressen("0.0.0.0") + ".")
    # Each step says the value and the addresses; one that Orca cuts short may come first.
    schritt(["End"], "ScrollBar1", wert=255, auch=(adressen("255.0.0.0"), "255"))
    schritt(["Left"] * 63, "ScrollBar1", wert=192, auch=(adressen("192.0.0.0"), "192"))
    # One focus move at a time: Orca leaves out what the focus passed on its way.
    schritt(["Tab"], "adressen:0", *ADRESSEN)
    schritt(["Tab"], "bloecke:0", *BLOECKE)
    schritt(["shift+Tab"], "adressen:0", *ADRESSEN)
    schritt(["shift+Tab"], "ScrollBar1", "IP-Adresse, 1. Block horizontal slider 192.",
            adressen("192.0.0.0") + ".")


def main(seite):
    def bedienen(mitschrift):
        with Chromium(app=pathlib.Path(seite).resolve().as_uri()) as browser:
            s = browser.app_seite()
            s.form_abwarten()
            als_lernende_bedienen(s, mitschrift)

    return mit_orca(bedienen)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
