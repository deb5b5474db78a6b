#!/usr/bin/python3
"""What Debian's Orca screen reader says of the page in Chromium as a blind learner uses it by
keys: the page loading and Orca's first reading of it, Tab to the address group and back to the
bar, End and Left on the bar, Tab through both radio groups and back. Chromium runs in a window
of its own with its accessibility on the accessibility bus; the keys come from the X server
(xdotool), as a keyboard's do. Each step waits until the page has taken the keys and Orca has
said what the step makes it say. Orca runs as in the window's test (tests/qt/zugang/test_orca.py),
skipped where it cannot be given a process namespace of its own and another Orca runs.
And, with chromium or firefox after the page, the page read in Orca's browse mode in that
engine, as a learner reads it line by line (im_lesemodus_lesen).
Usage (inside tests/support/mit-bus.sh and an X server): test_orca_seite.py SEITE.html [ENGINE]"""

import os
import pathlib
import re
import sys
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(1, os.path.join(HIER, "..", "support"))
from atspi_sitzung import tasten, warten  # noqa: E402
from cdp import Chromium, warten_bis  # noqa: E402
from orca_sitzung import (ECHO, GEDULD, Ansage, bereich, gesagt, mit_orca,  # noqa: E402
                          prozent, radiogruppe)
from test_firefox import FORM_ABWARTEN, Firefox, pruefen  # noqa: E402

LEISTE = "document.querySelector('[data-name=ScrollBar1] input.wert')"
# Where the keyboard focus is: the bar, or a radio group's item.
FOKUS = """(() => { const a = document.activeElement; const c = a.closest("[data-name]");
  return c ? c.dataset.name + (a.type === "radio" ? ":" + a.dataset.index : "") : ""; })()"""
ADRESSEN = radiogruppe("IP-Adresse", "IP-Adresse")
BLOECKE = radiogruppe("Bl\u00f6cke", "1. Block")


def leiste(zahl):
    return bereich("IP-Adresse, 1. Block", "horizontal slider", zahl, 255)


def adressen(ip):
    return Ansage(f"IP-Adresse {ip}, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0")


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

    # As a learner first listens: until Orca has told the bar, which has the focus, and what it
    # edits, or has gone into focus mode on it without (Orca 43, once it has read the loaded page,
    # may). Before, Orca may still be reading the page, and a key pressed then cuts the reading
    # short and changes what it says of the focus.
    warten(lambda: any(gesagt(folge, mitschrift.saetze())
                       for folge in ((leiste(0), adressen("0.0.0.0")), (Ansage("Focus mode"),))),
           zeit=GEDULD, was="Orca to tell the bar or to go into focus mode")
    schritt(["Tab"], "adressen:0", *ADRESSEN)
    # Back on the bar, which tells what it edits and what the AND gave. A learner hears it out:
    # Orca may go into focus mode on it only then, and a key pressed while it switches is
    # Orca's own (End would go to the page's end in browse mode).
    zurueck = mitschrift.stand()
    schritt(["shift+Tab"], "ScrollBar1", leiste(0), adressen("0.0.0.0"))
    zeile_abwarten(mitschrift, zurueck, "the bar and what it edits", ruhe=1)
    # Each step says the value and the addresses; one that Orca cuts short may come first.
    schritt(["End"], "ScrollBar1", wert=255,
            auch=(adressen("255.0.0.0"), Ansage("255", prozent(255, 255))))
    schritt(["Left"] * 63, "ScrollBar1", wert=192,
            auch=(adressen("192.0.0.0"), Ansage("192", prozent(192, 255))))
    mitschrift.vergessen_abwarten()
    # One focus move at a time: Orca leaves out what the focus passed on its way.
    schritt(["Tab"], "adressen:0", *ADRESSEN)
    schritt(["Tab"], "bloecke:0", *BLOECKE)
    schritt(["shift+Tab"], "adressen:0", *ADRESSEN)
    schritt(["shift+Tab"], "ScrollBar1", leiste(192), adressen("192.0.0.0"))


# What of the form Orca reads that is not the bar: a digit, a marker, a caption.
VOM_FORM = re.compile(r"Bit \d|Lampe|Block (Dezimal|Hexadezimal)")


def laden_pruefen(mitschrift):
    """As the page loads, Orca reads nothing of the form but the bar, which has the focus, and
    goes into focus mode with it: no digit, marker or caption first. (Orca 48 reads the bar
    then, in Chromium as in Firefox; Orca 43 in Chromium takes the focus that came with the
    page silently and says only that it is in focus mode.)"""
    warten(lambda: "Focus mode" in mitschrift.saetze(), zeit=GEDULD,
           was="Orca to go into focus mode on the bar as the page loads")
    # Orca may tell of the load once more (its summary of the page) after a while.
    zeile_abwarten(mitschrift, 0, "the page as it loads", ruhe=2)
    gehoert = mitschrift.saetze()
    vorher = gehoert[:gehoert.index("Focus mode")]
    gelesen = [satz for satz in vorher if VOM_FORM.search(satz) or "slider" in satz]
    pruefen(not gelesen or "IP-Adresse, 1. Block" in gelesen[0] and "slider" in gelesen[0],
            f"Orca read at load first {gelesen[:3]}")
    pruefen(not any(VOM_FORM.search(satz) for satz in vorher),
            f"Orca read the form at load: {vorher}")


def sagt_seit(mitschrift, anfang, erwartet):
    """Whether what Orca said since its utterance `anfang`, run together, holds `erwartet`."""
    return erwartet in "".join(mitschrift.saetze()[anfang:])


def lesemodus(mitschrift):
    """Orca in browse mode, at the page's top: its toggle (Insert+A) until it says so."""
    def modus():
        return [satz for satz in mitschrift.saetze() if satz in ("Browse mode", "Focus mode")]
    for _ in range(3):
        anfang = len(modus())
        tasten("Insert+a", verzoegerung=40)
        warten(lambda: len(modus()) > anfang, zeit=GEDULD, was="Orca to say its mode")
        zeile_abwarten(mitschrift, 0, "its mode", ruhe=1)
        if modus()[-1] == "Browse mode":
            break
    anfang = mitschrift.stand()
    tasten("ctrl+Home", verzoegerung=40)
    warten(lambda: sagt_seit(mitschrift, anfang, "Subnetzmaske"), zeit=GEDULD,
           was="the page's heading at its top")
    pruefen("heading" in "".join(mitschrift.saetze()[anfang:]),
            f"the page's top: {mitschrift.saetze()[anfang:]}")


def zeile_abwarten(mitschrift, anfang, was, ruhe=0.5):
    """Until Orca, having said something since `anfang`, has said nothing more for `ruhe`
    seconds: a line may come in several utterances."""
    zuletzt = [mitschrift.stand(), time.monotonic()]

    def still():
        stand = mitschrift.stand()
        if stand != zuletzt[0]:
            zuletzt[:] = [stand, time.monotonic()]
        return stand > anfang and time.monotonic() - zuletzt[1] >= ruhe
    warten(still, zeit=GEDULD, was=f"Orca to read {was}")


def zeilen_lesen(mitschrift, texte, was):
    """Down, line by line, until Orca has said each of `texte` in order (a line may hold one or
    a row of them: Orca reads as one line what stands at one height), each in one line and none
    with the words for what cannot be used; the first may come after a few other lines (the
    panels' titles)."""
    offen = list(texte)
    for _ in range(len(texte) + 6):
        anfang = mitschrift.stand()
        tasten("Down", verzoegerung=40)
        zeile_abwarten(mitschrift, anfang, f"a line on the way to {offen[0]!r}")
        zeile = "".join(mitschrift.saetze()[anfang:])
        stelle = 0
        while offen and (stelle := zeile.find(offen[0], stelle)) >= 0:
            stelle += len(offen.pop(0))
        if len(offen) < len(texte):
            pruefen(not re.search(r"grayed|unavailable|entry|check box|not checked", zeile),
                    f"{was}: Orca said {zeile!r}")
        if not offen:
            return
    raise AssertionError(f"{was}: Orca did not read {offen[0]!r} in order: "
                         f"{mitschrift.saetze()[-40:]}")


def im_lesemodus_lesen(wert, mitschrift, oktett):
    """As a learner reads the panels with Orca's reading keys: the first block at `oktett` on
    the bar (End, then Left down to it), then in browse mode from the page's top Down through
    the IP address's digits, each heard with its value after its position, and its markers,
    each with its colour and no word of a control; Shift+H back to the page's heading."""
    laden_pruefen(mitschrift)
    if oktett:
        tasten("End", *["Left"] * (255 - oktett), verzoegerung=40)
    warten(lambda: wert() == str(oktett), zeit=GEDULD, was=f"the bar at {oktett}: {wert()}")
    lesemodus(mitschrift)
    bits = [(oktett >> (7 - p % 8)) & 1 if p < 8 else 0 for p in range(32)]
    namen = [f"IP-Adresse, {p // 8 + 1}. Block, Bit {p % 8 + 1}" for p in range(32)]
    zeilen_lesen(mitschrift, [f"{n}: {b}" for n, b in zip(namen, bits)], "the digits")
    zeilen_lesen(mitschrift, [f"{n}, Lampe: " + ("rot" if b else "wei\u00df")
                              for n, b in zip(namen, bits)], "the markers")
    anfang = mitschrift.stand()
    tasten("shift+h", verzoegerung=40)
    warten(lambda: sagt_seit(mitschrift, anfang, "Subnetzmaske"), zeit=GEDULD,
           was="Shift+H to the page's heading")


def in_chromium(seite, mitschrift):
    with Chromium(app=pathlib.Path(seite).resolve().as_uri()) as browser:
        s = browser.app_seite()
        s.form_abwarten()
        im_lesemodus_lesen(lambda: s.auswerten(f"{LEISTE}.value"), mitschrift, 192)


def in_firefox(seite, mitschrift):
    """Firefox opened with the page, as a double click on the file opens it; the digits read as
    the page opens. (Orca 48 reads Firefox's digits and markers in browse mode as they stood
    before the bar last moved, though Firefox tells of the change and gives the new text on
    the bus; Orca 43 reads them as they are.)"""
    with Firefox(adresse=pathlib.Path(seite).resolve().as_uri()) as fx:
        fx.auswerten(FORM_ABWARTEN)
        im_lesemodus_lesen(lambda: fx.auswerten(f"{LEISTE}.value"), mitschrift, 0)


def main(seite, fall="tastatur"):
    def bedienen(mitschrift):
        with Chromium(app=pathlib.Path(seite).resolve().as_uri()) as browser:
            s = browser.app_seite()
            s.form_abwarten()
            als_lernende_bedienen(s, mitschrift)

    lesen = {"chromium": in_chromium, "firefox": in_firefox}
    if fall in lesen:
        return mit_orca(lambda mitschrift: lesen[fall](seite, mitschrift))
    return mit_orca(bedienen)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
