#!/usr/bin/python3
"""The Windows program under Wine, in an X server of its own (mit-wine.sh), driven by
real input events (xdotool) and checked on screenshots of its window (xwd) and on what Windows
knows of its windows (auskunft.exe), on a screen of the given dots per inch.

Usage (inside mit-wine.sh): test_fenster.py CASE PROGRAM.exe AUSKUNFT.exe ZUGANG_LESEN.exe
                                         DPI_WECHSEL.dll FORM.ui [SCREENSHOT.png]
CASE is one of the functions in FAELLE below. The screen's scale is BILDSCHIRM_DPI in the
environment, which mit-wine.sh sets in the prefix before the Windows session starts: 96 at
100 %, 120 at 125 %, 144 at 150 %, 192 at 200 %; with FENSTER_THEMA=aus, Windows' visual style
is off. Every place the window is expected at is one at 96 dots per inch, scaled."""

import json
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

from Xlib import X, display, protocol

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import eingabe_szenarien  # noqa: E402
import xwd_bild  # noqa: E402
from warten import warten_bis  # noqa: E402

GEDULD = 30  # seconds the program may take to show what it was told, on a loaded machine
START_GEDULD = 120  # seconds Wine may take to start the program and show its window
# Seconds for reading the whole accessibility tree: each property of each of some hundred
# objects is a call into the program across processes, which took up to 107 s with two loaded
# cores. Only the test's own time limit bounds it more closely.
BAUM_GEDULD = 240

# Where window/unit1.cpp puts the display elements of a panel, relative to its box.
ZIFFERN_OBEN, ZIFFERN_HOEHE = 16, 32
LAMPEN_OBEN, LAMPE = 56, 15
ERSTE_SPALTE, SPALTEN_ABSTAND, BLOCK_LUECKE = 8, 20, 25
# The value fields: decimal blocks 1..4 at y 79, hexadecimal ones at y 101; the first caption
# label, "1. Block Dezimal:", at x 8.
FELD_LINKS = (120, 305, 490, 675)
FELD_OBEN_DEZIMAL, FELD_OBEN_HEX = 79, 101
# A line of the form's font (the face Wine gives "MS Sans Serif" 8) at 96 dots per inch; a
# field is a line and its frame.
ZEILE = 12
FELD_BREITE, FELD_HOEHE = 45, ZEILE + 8
BESCHRIFTUNG_LINKS = 8
# What the window's texts measure at 96 dots per inch, in dark pixels: the digit "0", the
# caption "1. Block Dezimal:" and the button caption "Reset" (width, height).
TINTE_NULL, TINTE_BESCHRIFTUNG, TINTE_RESET = (13, 19), (79, 8), (27, 8)
# A digit's label, sized to its text at 96 dots per inch.
ZIFFER = (15, 30)
# How far a text's ink may be from its scaled size: glyphs are hinted for each size.
TINTE_SPIEL = 0.15
# A radio button's circle at 96 dots per inch, as wide as Windows' check boxes; its text
# begins after a gap.
KREIS, KREIS_ABSTAND = 13, 2
# What the radio items' texts measure at 96 dots per inch, in dark pixels (width, height).
TINTE_ITEMS = {" IP-Adresse": (53, 8), "Subnetzmaske": (70, 8), "1. Block": (37, 8),
               "2. Block": (37, 8), "3. Block": (37, 8), "4. Block": (38, 8)}

WS_TABSTOP, WS_GROUP, WS_DISABLED = 0x00010000, 0x00020000, 0x08000000
BS_TYP = 0xF
BS_PUSHBUTTON, BS_AUTORADIOBUTTON = 0x0, 0x9
ROT, WEISS = (255, 0, 0), (255, 255, 255)

# Where Windows keeps whether its visual style is on. A new Wine prefix has its "Light" one
# on, whose radio buttons draw their texts in the style's own font at the window's scale,
# not in the one the program gave them; without it (FENSTER_THEMA=aus, the classic look) a
# button shows its own font, as under Windows' visual styles.
THEMA = r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager"

PANELS = ("IP-Adresse", "Subnetzmaske", "Ergebnis der logischen UND's")
# The radio groups as the input scenarios name them: their boxes' captions and their items.
GRUPPEN = {"adressen": ("IP-Adresse", (" IP-Adresse", "Subnetzmaske")),
           "bloecke": ("Bl\u00f6cke", ("1. Block", "2. Block", "3. Block", "4. Block"))}
# The Tab order, and the scenarios' keys as xdotool names them.
REIHE = ("ScrollBar1", "adressen", "bloecke", "Reset", "schlie\u00dfen")
SZENARIO_TASTEN = {"Left": "Left", "Right": "Right", "Up": "Up", "Down": "Down",
                   "PageUp": "Prior", "PageDown": "Next", "Home": "Home", "End": "End"}
# A notch of the wheel in its delta (WHEEL_DELTA), and the X buttons of a notch up and down.
RASTE = 120
RAD_HOCH, RAD_RUNTER = 4, 5
# Time for the program to do what a step that changes nothing must not: nothing shows when
# it has taken the input.
NICHTS_ABWARTEN = 0.3


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


def erfuellt(pruefung, *argumente):
    """True when the check passes, else what it found: a condition for warten_bis."""
    try:
        pruefung(*argumente)
        return True
    except AssertionError as fehler:
        return str(fehler)


def skaliert(laenge, dpi):
    """A length at 96 dots per inch, at `dpi`: rounded half up, as Windows' MulDiv rounds."""
    return (2 * laenge * dpi + 96) // 192


def dunkel(farbe):
    """At least half black: ink and outlines, not a red marker's fill."""
    return max(farbe) < 128


def tinte(bild, links, oben, breite, hoehe):
    """The box (left, top, width, height) of the dark pixels in an area; None when there are
    none."""
    punkte = [(x, y) for x in range(links, links + breite) for y in range(oben, oben + hoehe)
              if dunkel(bild.getpixel((x, y)))]
    if not punkte:
        return None
    xs, ys = [x for x, _ in punkte], [y for _, y in punkte]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def formular_rechtecke(ui):
    """The form description's windows, by Windows class, text and the text of the window they are
    in (None for the form): their rectangles at 96 dots per inch."""
    klassen = {"TGroupBox": "Button", "TRadioGroup": "Button", "TButton": "Button",
               "TScrollBar": "ScrollBar"}
    rechtecke = {}

    def text(widget):
        gefunden = [widget.findtext(f"property[@name='{n}']/string") for n in ("title", "text")]
        return next((t for t in gefunden if t is not None), "")

    def durchgehen(widget, eltern_text):
        for kind in widget.findall("widget"):
            rechteck = kind.find("property[@name='geometry']/rect")
            schluessel = (klassen[kind.get("class")], text(kind), eltern_text)
            rechtecke[schluessel] = tuple(int(rechteck.findtext(k))
                                          for k in ("x", "y", "width", "height"))
            durchgehen(kind, text(kind))

    durchgehen(ET.parse(ui).getroot().find("widget"), None)
    return rechtecke


def spalte(p):
    """Left edge of bit column p (1..32) in its panel."""
    return ERSTE_SPALTE + (p - 1) * SPALTEN_ABSTAND + (p - 1) // 8 * BLOCK_LUECKE


def bits(werte):
    return [(werte[(p - 1) // 8] >> (7 - (p - 1) % 8)) & 1 for p in range(1, 33)]


def xdotool(*argumente):
    return subprocess.run(["xdotool", *map(str, argumente)], check=True, capture_output=True,
                          text=True, timeout=120).stdout.strip()


def sichtbare_fenster():
    """The X windows on the screen: a menu that opens is one more."""
    verbindung = display.Display()
    try:
        wurzel = verbindung.screen().root
        return {f.id for f in wurzel.query_tree().children
                if f.get_attributes().map_state == X.IsViewable}
    finally:
        verbindung.close()


class Sitzung:
    """One run of the program, from its window's appearance to its end."""

    def __init__(self, dpi, klassisch, programm, werkzeuge):
        self.dpi = self.start_dpi = dpi
        auskunft, self.zugang_lesen, self.dpi_wechsel, self.ui = werkzeuge
        if klassisch:
            subprocess.run(["wine", "reg", "add", THEMA, "/v", "ThemeActive", "/t", "REG_SZ",
                            "/d", "0", "/f"], check=True, capture_output=True, timeout=60)
        # What Wine says when it cannot start the program, kept for the failure.
        self.wine_meldungen = tempfile.TemporaryFile("w+")
        self.prozess = subprocess.Popen(["wine", programm], stdout=subprocess.DEVNULL,
                                        stderr=self.wine_meldungen)
        self.xfenster = self.fenster_abwarten()
        # One auskunft.exe answers every question of the session.
        self.auskunft = subprocess.Popen(["wine", auskunft, "Form1", "--fortlaufend"],
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True)
        xdotool("windowfocus", "--sync", self.xfenster)
        warten_bis(lambda: self.stand()[0]["aktiv"] or "not active", "window active")
        self.null = None  # the pattern of a digit 0, as the window opens
        self.maus = None  # where xdotool last put the pointer

    def fenster_abwarten(self):
        """The program's X window, once it is shown; a failure as soon as the program has ended
        without one, with what Wine said."""
        ende = time.monotonic() + START_GEDULD
        while True:
            gefunden = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"],
                                      capture_output=True, text=True, timeout=GEDULD).stdout
            if gefunden:
                return int(gefunden.split()[0])
            code = self.prozess.poll()
            if code is not None or time.monotonic() > ende:
                self.wine_meldungen.seek(0)
                zustand = (f"still runs after {START_GEDULD} s" if code is None else
                           f"ended with exit code {code}")
                raise AssertionError(f"no window Form1, and the program {zustand}; Wine said "
                                     f"{self.wine_meldungen.read()!r}")
            time.sleep(0.2)

    def s(self, laenge):
        """A length at 96 dots per inch on this screen."""
        return skaliert(laenge, self.dpi)

    # What Windows knows: the form, then its windows; first, a wheel turned (auskunft.exe's
    # "rad N") when asked.
    def stand(self, vorher=""):
        self.auskunft.stdin.write(vorher + "\n")
        self.auskunft.stdin.flush()
        zeilen = []
        for zeile in iter(self.auskunft.stdout.readline, "\n"):
            pruefen(zeile, "auskunft.exe ended")
            zeilen.append(json.loads(zeile))
        pruefen(zeilen, "no window Form1")
        self.form, self.fenster = zeilen[0], zeilen[1:]
        return zeilen

    def ende(self):
        """The program killed if it still runs, and auskunft.exe told to end."""
        if self.prozess.poll() is None:
            self.prozess.kill()
        self.wine_meldungen.close()
        self.auskunft.stdin.close()
        self.auskunft.wait(timeout=GEDULD)

    def eines(self, text, eltern_text=None, klasse="Button"):
        treffer = [f for f in self.fenster if f["text"] == text and f["klasse"] == klasse and
                   (eltern_text is None or self.eltern(f)["text"] == eltern_text)]
        pruefen(len(treffer) == 1, f"one window {klasse} {text!r} in {eltern_text!r}: {treffer}")
        return treffer[0]

    def eltern(self, f):
        return next((e for e in self.fenster if e["hwnd"] == f["eltern"]), {"text": None})

    def panel(self, name):
        return self.eines(name, "Ausgabeseite")

    def leiste(self):
        return next(f for f in self.fenster if f["klasse"] == "ScrollBar")

    def item(self, gruppe, text):
        return self.eines(text, gruppe)

    def gewaehlt(self, gruppe):
        """The checked items of a radio group, as they are now."""
        self.stand()
        box = self.eines(gruppe, "Eingabeseite")
        return [f["text"] for f in self.fenster if f["eltern"] == box["hwnd"] and f["haken"] == 1]

    def fokus(self):
        self.stand()
        return next((f for f in self.fenster if f["fokus"]), None)

    def feld_orte(self):
        """Where the value fields of a panel are, decimal then hexadecimal blocks."""
        return [(self.s(x), self.s(oben)) for oben in (FELD_OBEN_DEZIMAL, FELD_OBEN_HEX)
                for x in FELD_LINKS]

    def felder(self, panel):
        box = self.panel(panel)
        texte = {(f["x"], f["y"]): f["text"] for f in self.fenster if f["eltern"] == box["hwnd"]}
        return [texte[ort] for ort in self.feld_orte()]

    # Input, in the form's client coordinates.
    def bildschirm(self, x, y):
        return self.form["sx"] + x, self.form["sy"] + y

    def client(self, f, dx, dy):
        """A point dx, dy from a window's top-left, in the form's client coordinates."""
        return f["sx"] - self.form["sx"] + dx, f["sy"] - self.form["sy"] + dy

    def mitte(self, f):
        return self.client(f, f["b"] // 2, f["h"] // 2)

    def zeigen(self, punkt):
        """The pointer moved there. xdotool's --sync waits for a motion, which never comes when
        the pointer is there already."""
        ziel = self.bildschirm(*punkt)
        if ziel != self.maus:
            xdotool("mousemove", "--sync", *ziel)
            self.maus = ziel

    def klicken(self, punkt, knopf=1, mal=1):
        self.zeigen(punkt)
        xdotool("click", "--repeat", mal, "--delay", 30, knopf)

    def ziehen(self, von, nach):
        self.zeigen(von)
        xdotool("mousedown", 1)
        schritte = 8
        for i in range(1, schritte + 1):
            self.zeigen((von[0] + (nach[0] - von[0]) * i // schritte, nach[1]))
        xdotool("mouseup", 1)

    def tasten(self, *tasten):
        xdotool("key", "--delay", 10, *tasten)

    def fokus_wechseln(self, *tasten):
        """Keys that each move the focus, one after the other as a user types them: Wine sends
        a key to the window that has the focus when X delivers it, so a key typed before the
        last one moved the focus would go to the old window."""
        for taste in tasten:
            vorher = self.fokus()
            self.tasten(taste)
            warten_bis(lambda: self.fokus()["hwnd"] != vorher["hwnd"] or
                       f"focus stays on {vorher}",
                       f"{taste} moves the focus")

    def item_klicken(self, gruppe, text):
        item = self.item(gruppe, text)
        self.klicken(self.client(item, self.s(8), item["h"] // 2))

    # The steps of the input scenarios (tests/support/eingabe_szenarien.json).
    def fokus_name(self):
        """Where the focus was at the last report, as REIHE names it."""
        f = next(f for f in self.fenster if f["fokus"])
        if f["klasse"] == "ScrollBar":
            return "ScrollBar1"
        box = self.eltern(f)["text"]
        return next((g for g, (titel, _) in GRUPPEN.items() if titel == box), f["text"])

    def fokus_nach(self, ziel):
        """Tab or Shift+Tab until the focus is on `ziel`: the bar, a button or a group's chosen
        item."""
        while (jetzt := self.fokus_name()) != ziel:
            self.fokus_wechseln("shift+Tab" if REIHE.index(ziel) < REIHE.index(jetzt) else "Tab")

    def rad(self, drehung):
        """The wheel over the bar: whole notches as X's wheel buttons, which Wine turns into
        WM_MOUSEWHEEL; a part of a notch, which X cannot give, through Windows' own input."""
        leiste = self.leiste()
        self.zeigen(self.mitte(leiste))
        if drehung % RASTE:
            self.stand(f"rad {drehung}")
        else:
            xdotool("click", "--repeat", abs(drehung) // RASTE, "--delay", 30,
                    RAD_HOCH if drehung > 0 else RAD_RUNTER)

    def schritt_eingeben(self, schritt):
        """A step's input, at the places the last report gives."""
        leiste = self.leiste()
        h, b, p = leiste["h"], leiste["b"], leiste["position"]
        # Arrows and thumb as wide as the bar is high.
        orte = {"griff": self.client(leiste, h + h // 2 + (b - 3 * h) * p // 255, h // 2),
                "mitte": self.mitte(leiste),
                "rechts_daneben": self.client(leiste, b + self.s(20), h // 2),
                "linker_pfeil": self.client(leiste, h // 2, h // 2),
                "rechter_pfeil": self.client(leiste, b - h // 2, h // 2)}
        if "taste" in schritt:
            self.fokus_nach(schritt.get("gruppe", "ScrollBar1"))
            self.tasten(SZENARIO_TASTEN[schritt["taste"]])
        elif "rad" in schritt:
            self.rad(schritt["rad"])
        elif "klicken" in schritt:
            self.klicken(orte[schritt["klicken"]])
        elif "waehlen" in schritt:
            titel, items = GRUPPEN[schritt["waehlen"][0]]
            self.item_klicken(titel, items[schritt["waehlen"][1]])
        if "druecken" in schritt:
            self.zeigen(orte[schritt["druecken"]])
            xdotool("mousedown", 1)
        if "bewegen" in schritt:
            self.zeigen(orte[schritt["bewegen"]])
        if "loslassen" in schritt:
            xdotool("mouseup", 1)

    def zustand_abweichung(self, erwartet, fokus_gruppe=None):
        """What of the bar's position, the choices, the fields and the focus on a group's
        chosen item differs from what a step expects; True if nothing."""
        self.stand()
        position = self.leiste()["position"]
        von, bis = erwartet.get("position_zwischen", [erwartet.get("position")] * 2)
        if not von <= position <= bis:
            return f"the bar at {position}"
        for gruppe, (titel, items) in GRUPPEN.items():
            box = self.eines(titel, "Eingabeseite")
            gewaehlt = [f["text"] for f in self.fenster if f["eltern"] == box["hwnd"] and
                        f["haken"] == 1]
            if gewaehlt != [items[erwartet[gruppe]]]:
                return f"{titel}: {gewaehlt} chosen"
        ip, maske = eingabe_szenarien.adressen(erwartet, position)
        und = [a & b for a, b in zip(ip, maske)]
        for panel, werte in zip(PANELS, (ip, maske, und)):
            soll = [str(w) for w in werte] + [format(w, "X") for w in werte]
            if self.felder(panel) != soll:
                return f"{panel} fields {self.felder(panel)}, expected {soll}"
        if fokus_gruppe:
            titel, items = GRUPPEN[fokus_gruppe]
            f = self.fokus()
            if (self.eltern(f)["text"], f["text"]) != (titel, items[erwartet[fokus_gruppe]]):
                return f"the focus on {f}"
        return True

    def schritt_pruefen(self, schritt, erwartet, unveraendert, was):
        """The window as the step expects it, on what Windows reports; a key in a group leaves
        the focus on the chosen item, which Wine gives the next key."""
        if unveraendert:
            time.sleep(NICHTS_ABWARTEN)
        warten_bis(lambda: self.zustand_abweichung(erwartet, schritt.get("gruppe")), was)

    def szenarien_spielen(self, sitzung):
        """The scenarios of a session, each checked on a screenshot at its end."""
        eingabe_szenarien.spielen(
            sitzung, self.schritt_eingeben, self.schritt_pruefen,
            danach=lambda e, _: self.zeigt(*eingabe_szenarien.adressen(e, e["position"])))

    def schliessen_lassen(self):
        """The window's close command, as a window manager sends it."""
        verbindung = display.Display()
        fenster = verbindung.create_resource_object("window", self.xfenster)
        protokolle = verbindung.intern_atom("WM_PROTOCOLS")
        loeschen = verbindung.intern_atom("WM_DELETE_WINDOW")
        fenster.send_event(protocol.event.ClientMessage(window=fenster, client_type=protokolle,
                                                        data=(32, [loeschen, X.CurrentTime, 0, 0,
                                                                   0])))
        verbindung.sync()
        verbindung.close()

    def dpi_wechseln(self, dpi, ecke):
        """The window moved to a monitor of `dpi` as Windows moves it, to the rectangle Windows
        suggests there with its top-left corner at `ecke`; that rectangle, and the size of the
        frame Windows gives the window at that dpi."""
        lauf = subprocess.run(["wine", "rundll32.exe", f"{self.dpi_wechsel},wechseln", "Form1",
                               str(dpi), *map(str, ecke)], capture_output=True, text=True,
                              timeout=60)
        pruefen(lauf.returncode == 0,
                f"dpi_wechsel.dll to {dpi} dpi: exit code {lauf.returncode}: {lauf.stderr}")
        # rundll32 ends with 0 and says nothing when it cannot load the DLL or find `wechseln`.
        pruefen(lauf.stdout, f"rundll32 did not run {self.dpi_wechsel},wechseln: {lauf.stderr}")
        self.dpi = dpi
        antwort = json.loads(lauf.stdout)
        return antwort["vorschlag"], antwort["rahmen"]

    def beendet_mit_0(self):
        code = self.prozess.wait(timeout=GEDULD)
        pruefen(code == 0, f"exit code {code}")

    # The screen.
    def bild(self):
        return xwd_bild.lesen(subprocess.run(["xwd", "-silent", "-id", str(self.xfenster)],
                                             check=True, capture_output=True).stdout)

    def lampen(self, panel, bild):
        box = self.panel(panel)
        mitte = self.s(LAMPE) // 2
        return [bild.getpixel(self.client(box, self.s(spalte(p)) + mitte,
                                          self.s(LAMPEN_OBEN) + mitte))
                for p in range(1, 33)]

    def ziffer_flaeche(self, box, p):
        """Where digit p of a panel may draw: left, top, width, height in the form's client area."""
        return (*self.client(box, self.s(spalte(p)), self.s(ZIFFERN_OBEN)),
                self.s(SPALTEN_ABSTAND - 2), self.s(ZIFFERN_HOEHE))

    def ziffern(self, panel, bild):
        """Each digit as the pattern of its dark pixels."""
        box = self.panel(panel)
        muster = []
        for p in range(1, 33):
            links, oben, breite, hoehe = self.ziffer_flaeche(box, p)
            muster.append(tuple(sum(bild.getpixel((x, y))) < 150
                                for x in range(links, links + breite)
                                for y in range(oben, oben + hoehe)))
        return muster

    def anzeige_abweichung(self, erwartet):
        """What of the three panels differs from `erwartet` (panel: four octets); True if none."""
        bild = self.bild()
        self.stand()
        for panel, werte in erwartet.items():
            soll = bits(werte)
            lampen = self.lampen(panel, bild)
            for p in range(32):
                if lampen[p] != (ROT if soll[p] else WEISS):
                    return (f"{panel} marker {p + 1} is {lampen[p]} for {werte}; fields "
                            f"{self.felder(panel)}")
            # A "0" looks as every digit looked at the start; a "1" differs and is not blank.
            for p, muster in enumerate(self.ziffern(panel, bild)):
                eins = muster != self.null and any(muster)
                if eins != bool(soll[p]) or (not eins and muster != self.null):
                    return f"{panel} digit {p + 1} is no {soll[p]} for {werte}"
            felder = self.felder(panel)
            soll_felder = [str(w) for w in werte] + [format(w, "X") for w in werte]
            if felder != soll_felder:
                return f"{panel} fields {felder}, expected {soll_felder}"
        return True

    def zeigt(self, ip, maske):
        und = [a & b for a, b in zip(ip, maske)]
        warten_bis(lambda: self.anzeige_abweichung(dict(zip(PANELS, (ip, maske, und)))),
                   f"display of {ip} / {maske}")

    def ip_feld(self, wert):
        warten_bis(lambda: (self.stand() and self.felder(PANELS[0])[0] == str(wert)) or
                   self.felder(PANELS[0])[0], f"IP block 1 = {wert}")


def ausmass_pruefen(gemessen, soll, was):
    """Sizes that a font sets (a text's ink, a line) at their sizes at 96 dots per inch scaled,
    give or take what hinting makes of them."""
    gemessen, soll = tuple(gemessen), tuple(soll)
    pruefen(all(abs(g - z) <= max(1, TINTE_SPIEL * z) for g, z in zip(gemessen, soll)),
            f"{was}: {gemessen} pixels, expected about {soll}")


def geometrie_pruefen(s):
    """Every window of the form description and every value field where its rectangle at 96 dots
    per inch, scaled, puts it; the radio items in one column in their box."""
    s.stand()
    for (klasse, text, eltern_text), rechteck in formular_rechtecke(s.ui).items():
        f = s.eines(text, eltern_text, klasse)
        pruefen((f["x"], f["y"], f["b"], f["h"]) == tuple(map(s.s, rechteck)),
                f"{klasse} {text!r} at {rechteck} scaled: {f}")
    for panel in PANELS:
        box = s.panel(panel)
        felder = sorted((f["x"], f["y"], f["b"], f["h"]) for f in s.fenster
                        if f["eltern"] == box["hwnd"] and f["klasse"] == "Edit")
        soll = sorted((x, y, s.s(FELD_BREITE), s.s(FELD_HOEHE)) for x, y in s.feld_orte())
        pruefen(felder == soll, f"{panel} fields {felder}, expected {soll}")
    for gruppe in ("IP-Adresse", "Bl\u00f6cke"):
        items_pruefen(s, s.eines(gruppe, "Eingabeseite"))


def items_pruefen(s, box):
    """A radio group's items in one column below its caption, a line of its font, spread over
    the box's height down to its bottom margin, each as wide as the box less its side margins."""
    items = sorted((f for f in s.fenster if f["eltern"] == box["hwnd"]), key=lambda f: f["y"])
    oben, hoehe = items[0]["y"], items[0]["h"]
    ausmass_pruefen((oben,), (s.s(ZEILE),), f"{box['text']}: caption line")
    rest = box["h"] - s.s(4) - (oben + len(items) * hoehe)
    pruefen(all((f["x"], f["b"], f["h"]) == (s.s(8), box["b"] - 2 * s.s(8), hoehe)
                for f in items) and
            [f["y"] for f in items] == [oben + i * hoehe for i in range(len(items))] and
            0 <= rest < len(items), f"{box['text']} items in one column: {items}")


def lampe_pruefen(s, bild, links, oben):
    """A marker's outline at its scaled rectangle, one pixel at 96 dots per inch wide on each
    side, its corners rounded off."""
    groesse, stift = s.s(LAMPE), s.s(1)
    umriss = tinte(bild, links - 2, oben - 2, groesse + 4, groesse + 4)
    pruefen(umriss == (links, oben, groesse, groesse),
            f"marker at {links, oben}: outline {umriss}, expected {groesse} square")
    mitte = groesse // 2
    seiten = {"left": [(links + i, oben + mitte) for i in range(groesse)],
              "right": [(links + groesse - 1 - i, oben + mitte) for i in range(groesse)],
              "top": [(links + mitte, oben + i) for i in range(groesse)],
              "bottom": [(links + mitte, oben + groesse - 1 - i) for i in range(groesse)]}
    for seite, punkte in seiten.items():
        breite = next((i for i, punkt in enumerate(punkte) if not dunkel(bild.getpixel(punkt))),
                      groesse)
        pruefen(breite == stift, f"marker at {links, oben}: outline {breite} pixels on the {seite}")
    # At each corner the outline leaves out what it leaves out at 96 dots per inch, its corner
    # pixel, scaled: a square of the outline's width.
    rechts, unten = links + groesse - 1, oben + groesse - 1
    for x, y, dx, dy in ((links, oben, 1, 1), (rechts, oben, -1, 1), (links, unten, 1, -1),
                         (rechts, unten, -1, -1)):
        ecke = [[dunkel(bild.getpixel((x + i * dx, y + j * dy))) for i in range(stift + 1)]
                for j in range(stift + 1)]
        soll = [[(i < stift) != (j < stift) for i in range(stift + 1)] for j in range(stift + 1)]
        pruefen(ecke == soll, f"marker at {links, oben}: corner at {x, y} {ecke}")


def zeichnung_pruefen(s, bild):
    """The graphic controls drawn at the screen's scale: every marker's outline, every digit's
    ink, the first caption of each panel; and the texts of a button and of the radio items in
    their fonts for that scale."""
    s.stand()
    for panel in PANELS:
        box = s.panel(panel)
        for p in range(1, 33):
            lampe_pruefen(s, bild, *s.client(box, s.s(spalte(p)), s.s(LAMPEN_OBEN)))
            ziffer = tinte(bild, *s.ziffer_flaeche(box, p))
            pruefen(ziffer is not None, f"{panel} digit {p} drawn")
            ausmass_pruefen(ziffer[2:], map(s.s, TINTE_NULL), f"{panel} digit {p}")
        beschriftung = tinte(bild, *s.client(box, s.s(BESCHRIFTUNG_LINKS), s.s(FELD_OBEN_DEZIMAL)),
                             s.s(FELD_LINKS[0] - BESCHRIFTUNG_LINKS - 2), s.s(FELD_HOEHE))
        ausmass_pruefen(beschriftung[2:], map(s.s, TINTE_BESCHRIFTUNG), f"{panel} caption")
    knopf, rand = s.eines("Reset"), s.s(3)
    text = tinte(bild, *s.client(knopf, rand, rand), knopf["b"] - 2 * rand, knopf["h"] - 2 * rand)
    ausmass_pruefen(text[2:], map(s.s, TINTE_RESET), "Reset")
    # The focused item's focus rectangle around its text would count as ink.
    # Each text begins after its circle, which Wine draws at the scale the window opened at.
    links = max(s.s(KREIS + KREIS_ABSTAND), skaliert(KREIS + KREIS_ABSTAND, s.start_dpi))
    for item in (f for f in radio_items(s) if not f["fokus"]):
        text = tinte(bild, *s.client(item, links, 0), item["b"] - links, item["h"])
        ausmass_pruefen(text[2:], map(s.s, TINTE_ITEMS[item["text"]]),
                        f"radio item {item['text']!r}")


def radio_items(s):
    return [f for f in s.fenster
            if f["klasse"] == "Button" and f["stil"] & BS_TYP == BS_AUTORADIOBUTTON]


def kreise_pruefen(s, bild):
    """Each radio item's circle, which Windows draws at the screen's scale, whole in its item."""
    for f in radio_items(s):
        links, oben = s.client(f, 0, 0)
        grund = bild.getpixel((links, oben))
        zeilen = [y for y in range(f["h"]) for x in range(s.s(KREIS) + 1)
                  if bild.getpixel((links + x, oben + y)) != grund]
        pruefen(zeilen and min(zeilen) >= 1 and max(zeilen) <= f["h"] - 2,
                f"the circle of {f['text']!r} cut off: rows {min(zeilen, default=None)} to "
                f"{max(zeilen, default=None)} of {f['h']}")


def farbe(rgb):
    return rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF


def felder_farben_pruefen(s, bild):
    """Each disabled field in the window's colour inside its frame, not in the dialog's, and
    its text in the system's grey of disabled text: the darkest of its pixels."""
    fenster, grau = farbe(s.form["fensterfarbe"]), farbe(s.form["grautext"])
    for f in (f for f in s.fenster if f["klasse"] == "Edit"):
        rand = s.s(3)
        links, oben = s.client(f, rand, rand)
        innen = [bild.getpixel((x, y)) for x in range(links, links + f["b"] - 2 * rand)
                 for y in range(oben, oben + f["h"] - 2 * rand)]
        pruefen(innen[-1] == fenster, f"field at {f['sx'], f['sy']}: {innen[-1]}, not {fenster}")
        pruefen(min(innen, key=sum) == grau,
                f"field at {f['sx'], f['sy']}: text {min(innen, key=sum)}, not {grau}")


def start(s, foto):
    """The window as it opens: title, size, every control at its place and drawn at the screen's
    scale, all zero, the fields' colours, focus on the bar, the controls' kinds."""
    pruefen(xdotool("getwindowname", s.xfenster) == "Form1", "title")
    # Wine's X11 driver gives the X window the client area; the frame is the window manager's.
    geometrie = xdotool("getwindowgeometry", s.xfenster)
    groesse = f"{s.s(769)}x{s.s(587)}"
    pruefen(f"Geometry: {groesse}" in geometrie, f"{geometrie}, expected {groesse}")
    geometrie_pruefen(s)
    # Wine shows what the window painted a moment later.
    warten_bis(lambda: erfuellt(zeichnung_pruefen, s, s.bild()), "drawn at the screen's scale")
    bild = s.bild()
    kreise_pruefen(s, bild)
    felder_farben_pruefen(s, bild)
    for panel in PANELS:
        pruefen(s.lampen(panel, bild) == [WEISS] * 32, f"{panel} markers white")
        pruefen(s.felder(panel) == ["0"] * 8, f"{panel} fields 0")
        pruefen(s.ziffern(panel, bild) == [s.null] * 32 and any(s.null), f"{panel} digits 0")
    if foto:
        bild.save(foto)
    pruefen(s.fokus()["klasse"] == "ScrollBar", f"focus at start on {s.fokus()}")
    pruefen(s.leiste()["stil"] & WS_TABSTOP, "the bar is a tab stop")
    for knopf in ("Reset", "schlie\u00dfen"):
        pruefen(s.eines(knopf)["stil"] & BS_TYP == BS_PUSHBUTTON, f"{knopf} a plain button")
    for gruppe, items in (("IP-Adresse", (" IP-Adresse", "Subnetzmaske")),
                          ("Bl\u00f6cke", ("1. Block", "2. Block", "3. Block", "4. Block"))):
        stile = [s.item(gruppe, i)["stil"] for i in items]
        pruefen(all(st & BS_TYP == BS_AUTORADIOBUTTON for st in stile), f"{gruppe} radio items")
        pruefen([bool(st & WS_GROUP) for st in stile] == [True] + [False] * (len(items) - 1),
                f"{gruppe}: the first item starts the group")
        pruefen([bool(st & WS_TABSTOP) for st in stile] == [True] + [False] * (len(items) - 1),
                f"{gruppe}: the chosen item alone is a tab stop")
        pruefen(s.gewaehlt(gruppe) == [items[0]], f"{gruppe} chooses its first item")
    felder = [f for f in s.fenster if f["klasse"] == "Edit"]
    pruefen(len(felder) == 24 and all(f["stil"] & WS_DISABLED for f in felder),
            "24 disabled fields")
    s.schliessen_lassen()
    s.beendet_mit_0()


def tastatur(s, foto):
    """Tab order, every key of the bar, the radio groups by arrow keys, the address and the mask
    typed, Reset by Space, Enter clicks nothing, and "schließen" by Space."""
    def fokus_text():
        f = s.fokus()
        return "ScrollBar1" if f["klasse"] == "ScrollBar" else f["text"]

    reihe = [" IP-Adresse", "1. Block", "Reset", "schlie\u00dfen", "ScrollBar1"]
    for taste, ziele in (("Tab", reihe), ("shift+Tab", reihe[-2::-1] + reihe[-1:])):
        for ziel in ziele:
            s.tasten(taste)
            warten_bis(lambda: fokus_text() == ziel or fokus_text(), f"{taste} to {ziel}")

    # Every key of the bar; the groups' arrows, which wrap round.
    s.szenarien_spielen("tastatur")
    s.fokus_nach("ScrollBar1")

    # 192.168.1.10: each block chosen by an arrow key in the blocks' group.
    naechster_block = ("Tab", "Tab", "Down", "shift+Tab", "shift+Tab")
    s.tasten("End", *["Left"] * 63)
    s.fokus_wechseln(*naechster_block)
    s.tasten("End", *["Left"] * 87)
    s.fokus_wechseln(*naechster_block)
    s.tasten("Home", "Right")
    s.fokus_wechseln(*naechster_block)
    s.tasten("Home", *["Right"] * 10)
    s.zeigt([192, 168, 1, 10], [0, 0, 0, 0])
    # 255.255.255.0: the mask chosen by an arrow key starts at block 1.
    s.fokus_wechseln("Tab", "Down", "shift+Tab")
    s.tasten("End")
    s.fokus_wechseln(*naechster_block)
    s.tasten("End")
    s.fokus_wechseln(*naechster_block)
    s.tasten("End")
    s.zeigt([192, 168, 1, 10], [255, 255, 255, 0])
    if foto:
        s.bild().save(foto)
    # Back to the address wraps round; the bar shows its first block.
    s.fokus_wechseln("Tab", "Down")
    warten_bis(lambda: s.gewaehlt("IP-Adresse") == [" IP-Adresse"] or s.gewaehlt("IP-Adresse"),
               "Down on the last item chooses the first")
    s.ip_feld(192)

    # Enter clicks no button: neither Reset nor "schließen" is a default button.
    s.fokus_wechseln("Tab", "Tab")
    s.tasten("Return")
    time.sleep(1)
    s.zeigt([192, 168, 1, 10], [255, 255, 255, 0])
    s.tasten("space")
    s.zeigt([0, 0, 0, 0], [0, 0, 0, 0])
    s.fokus_wechseln("Tab")
    s.tasten("Return")
    time.sleep(1)
    pruefen(s.prozess.poll() is None, "Enter on a button that is no default closes nothing")
    s.tasten("space")
    s.beendet_mit_0()


def maus(s, foto):
    """The address and the mask by mouse: arrows, trough, thumb, radio items; other buttons and
    the wheel; Reset and "schließen" clicked."""
    leiste = s.leiste()
    hoehe = leiste["h"]
    links_pfeil = s.client(leiste, hoehe // 2, hoehe // 2)
    rechts_pfeil = s.client(leiste, leiste["b"] - hoehe // 2, hoehe // 2)
    griff_start = s.client(leiste, hoehe + hoehe // 2, hoehe // 2)
    rechts_aussen = s.client(leiste, leiste["b"] + s.s(20), hoehe // 2)
    rinne_links = s.client(leiste, hoehe + s.s(4), hoehe // 2)
    rinne_rechts = s.client(leiste, leiste["b"] - hoehe - s.s(4), hoehe // 2)

    def block(nummer):
        s.item_klicken("Bl\u00f6cke", f"{nummer}. Block")

    # Only the left button acts: the others neither step nor open a menu.
    vorher = sichtbare_fenster()
    s.klicken(rechts_pfeil, knopf=3)
    s.klicken(rechts_pfeil, knopf=2)
    s.klicken(rinne_rechts, knopf=3)
    time.sleep(1)
    pruefen(sichtbare_fenster() == vorher, "no menu opened")

    # The right arrow, the wheel by notches and by parts of one, the thumb dragged, the chosen
    # items clicked.
    s.szenarien_spielen("maus")

    # 192.168.1.10: 63 steps on the left arrow, 87 into the trough, one on the right arrow, ten
    # into the trough.
    s.klicken(links_pfeil, mal=63)
    s.ip_feld(192)
    block(2)
    s.ziehen(griff_start, rechts_aussen)
    s.klicken(rinne_links, mal=87)
    block(3)
    s.klicken(rechts_pfeil)
    block(4)
    s.klicken(rinne_rechts, mal=10)
    s.zeigt([192, 168, 1, 10], [0, 0, 0, 0])

    # 255.255.255.0: the thumb dragged to the right end in blocks 1 to 3; the mask starts on
    # block 1, and choosing the chosen item changes nothing.
    s.item_klicken("IP-Adresse", "Subnetzmaske")
    warten_bis(lambda: s.gewaehlt("Bl\u00f6cke") == ["1. Block"] or s.gewaehlt("Bl\u00f6cke"),
               "the mask starts on block 1")
    for nummer in (1, 2, 3):
        block(nummer)
        block(nummer)
        s.ziehen(griff_start, rechts_aussen)
    s.zeigt([192, 168, 1, 10], [255, 255, 255, 0])
    if foto:
        s.bild().save(foto)

    s.klicken(s.mitte(s.eines("Reset")))
    s.zeigt([0, 0, 0, 0], [0, 0, 0, 0])
    s.klicken(s.mitte(s.eines("schlie\u00dfen")))
    s.beendet_mit_0()


ROLLE_GRUPPE, ROLLE_TEXT, ROLLE_FELD, ROLLE_KNOPF = 20, 41, 42, 43
ROLLE_HAKEN, ROLLE_RADIO, ROLLE_LEISTE, ROLLE_CLIENT = 44, 45, 3, 10
ZUSTAND_GEWAEHLT, ZUSTAND_NUR_LESEN = 0x10, 0x40
EREIGNIS_ZUSTAND, EREIGNIS_BESCHREIBUNG, EREIGNIS_WERT = 0x800A, 0x800D, 0x800E


def zugang_baum(s):
    """What a screen reader reads of the window: path -> object."""
    ausgabe = subprocess.run(["wine", s.zugang_lesen, "Form1"], check=True, capture_output=True,
                             text=True, timeout=BAUM_GEDULD).stdout
    return {o["pfad"]: o for o in map(json.loads, ausgabe.splitlines())}


def kinder(baum, pfad):
    return [baum[f"{pfad}/{i}"] for i in range(1, 1000) if f"{pfad}/{i}" in baum]


def finden(baum, rolle, name, eltern=None):
    """The path of the one object of that role and name, in the object named `eltern`."""
    treffer = [p for p, o in baum.items() if o["rolle"] == rolle and o["name"] == name and
               (eltern is None or baum[p.rsplit("/", 1)[0]]["name"] == eltern)]
    pruefen(len(treffer) == 1, f"one object of role {rolle} named {name!r}: {treffer}")
    return treffer[0]


def panel_pruefen(s, baum, panel, werte):
    """Digits, markers and fields of a panel as a screen reader reads them, each where it is on
    the screen."""
    pfad = finden(baum, ROLLE_GRUPPE, panel, "Ausgabeseite")
    teile = kinder(baum, pfad)
    soll = bits(werte)
    box = s.panel(panel)

    def ort(links, oben, groesse):
        return [box["sx"] + s.s(links), box["sy"] + s.s(oben), *map(s.s, groesse)]

    for p in range(1, 33):
        name = f"{panel}, {(p - 1) // 8 + 1}. Block, Bit {(p - 1) % 8 + 1}"
        ziffer, lampe = teile[p - 1], teile[32 + p - 1]
        pruefen(ziffer["ort"] == ort(spalte(p), ZIFFERN_OBEN, ZIFFER) and
                lampe["ort"] == ort(spalte(p), LAMPEN_OBEN, (LAMPE, LAMPE)),
                f"digit {ziffer} and marker {lampe} at their places scaled")
        pruefen((ziffer["rolle"], ziffer["name"], ziffer["wert"]) ==
                (ROLLE_TEXT, name, str(soll[p - 1])), f"digit {ziffer} for {werte}")
        pruefen((lampe["rolle"], lampe["name"]) == (ROLLE_HAKEN, name + ", Lampe") and
                lampe["zustand"] & ZUSTAND_NUR_LESEN and
                bool(lampe["zustand"] & ZUSTAND_GEWAEHLT) == bool(soll[p - 1]),
                f"marker {lampe} for {werte}")
    felder = {(f["x"], f["y"]): f for f in s.fenster if f["eltern"] == box["hwnd"]}
    for i, (beschriftung, feld) in enumerate(zip(teile[64:72], teile[72:80])):
        block, art = i % 4 + 1, ("Dezimal", "Hexadezimal")[i // 4]
        pruefen((beschriftung["rolle"], beschriftung["name"]) ==
                (ROLLE_TEXT, f"{block}. Block {art}:"), f"caption {beschriftung}")
        fenster = felder[s.feld_orte()[i]]
        pruefen(feld["ort"] == [fenster["sx"], fenster["sy"], fenster["b"], fenster["h"]],
                f"field {feld} where its window {fenster} is")
        wert = werte[block - 1]
        pruefen((feld["rolle"], feld["name"], feld["wert"]) ==
                (ROLLE_FELD, f"{panel}, {block}. Block {art.lower()}",
                 str(wert) if i < 4 else format(wert, "X")) and
                feld["zustand"] & ZUSTAND_NUR_LESEN, f"field {feld} for {werte}")
    pruefen(len(teile) == 80, f"{panel} has {len(teile)} children")


def leiste_pruefen(baum, name, ip, maske):
    und = [a & b for a, b in zip(ip, maske)]
    punktiert = [".".join(map(str, w)) for w in (ip, maske, und)]
    leiste = baum[finden(baum, ROLLE_LEISTE, name)]
    pruefen(leiste["beschreibung"] == "IP-Adresse {}, Subnetzmaske {}, Ergebnis {}".format(
        *punktiert), f"scroll bar {leiste}")


def zugang(s, _foto):
    """What a screen reader reads of the window, before and after input, and what the window
    tells a listening one."""
    baum = zugang_baum(s)
    pruefen((baum[""]["rolle"], baum[""]["name"]) == (ROLLE_CLIENT, "Form1"), f"form {baum['']}")
    s.stand()
    for panel in PANELS:
        panel_pruefen(s, baum, panel, [0, 0, 0, 0])
    leiste_pruefen(baum, "IP-Adresse, 1. Block", [0] * 4, [0] * 4)
    for gruppe, items, gewaehlt in (("IP-Adresse", [" IP-Adresse", "Subnetzmaske"], 0),
                                    ("Bl\u00f6cke", [f"{b}. Block" for b in range(1, 5)], 0)):
        pfad = finden(baum, ROLLE_GRUPPE, gruppe, "Eingabeseite")
        gelesen = kinder(baum, pfad)
        pruefen([(o["rolle"], o["name"]) for o in gelesen] == [(ROLLE_RADIO, i) for i in items],
                f"{gruppe} items {gelesen}")
        pruefen([bool(o["zustand"] & ZUSTAND_GEWAEHLT) for o in gelesen] ==
                [i == gewaehlt for i in range(len(items))], f"{gruppe} choice {gelesen}")
    for knopf in ("Reset", "schlie\u00dfen"):
        finden(baum, ROLLE_KNOPF, knopf)

    # A listening screen reader hears the digits, markers and the bar's description change. The
    # fields' and the bar's new values Windows announces itself for its edit controls and scroll
    # bars; Wine 8 does not, so they are read from the tree below instead.
    zuhoerer = subprocess.Popen(["wine", s.zugang_lesen, "Form1", "--ereignisse", "10"],
                                stdout=subprocess.PIPE, text=True)
    pruefen(json.loads(zuhoerer.stdout.readline()) == {"bereit": True}, "listener ready")
    s.tasten("End", *["Left"] * 63)
    ereignisse = [json.loads(z) for z in zuhoerer.stdout]
    zuhoerer.wait(timeout=GEDULD)
    gehoert = {(e["ereignis"], e["name"], e["wert"]) for e in ereignisse}
    for erwartet in ((EREIGNIS_WERT, "IP-Adresse, 1. Block, Bit 1", "1"),
                     (EREIGNIS_ZUSTAND, "IP-Adresse, 1. Block, Bit 1, Lampe", ""),
                     (EREIGNIS_WERT, "IP-Adresse, 1. Block, Bit 3", "0"),
                     (EREIGNIS_BESCHREIBUNG, "IP-Adresse, 1. Block", "192")):
        pruefen(erwartet in gehoert, f"heard {erwartet}: {sorted(gehoert)[:20]}")

    baum = zugang_baum(s)
    panel_pruefen(s, baum, PANELS[0], [192, 0, 0, 0])
    panel_pruefen(s, baum, PANELS[2], [0, 0, 0, 0])
    leiste_pruefen(baum, "IP-Adresse, 1. Block", [192, 0, 0, 0], [0] * 4)
    # The bar is named after the value it edits.
    s.fokus_wechseln("Tab", "Down")
    warten_bis(lambda: any(o["rolle"] == ROLLE_LEISTE and o["name"] == "Subnetzmaske, 1. Block"
                           for o in zugang_baum(s).values()) or "not renamed",
               "the bar named after the mask")
    s.schliessen_lassen()
    s.beendet_mit_0()


def dpi_wechsel(s, foto):
    """Moved to monitors of other scales, the window takes the rectangle Windows suggests and
    lays itself out again: every place scaled anew, the graphic controls and texts drawn at the
    new scale; what was typed and chosen, and the focus, stay. Windows' own parts (the circles
    of the radio items, the bar's arrows) Wine keeps drawing at the scale it started with."""
    s.tasten("End", *["Left"] * 63)
    s.fokus_wechseln("Tab", "Tab", "Down")
    s.zeigt([192, 0, 0, 0], [0, 0, 0, 0])
    s.stand()
    wine_rahmen = [s.form["aussen"][2] - s.form["b"], s.form["aussen"][3] - s.form["h"]]
    for dpi, ecke in ((96, (40, 30)), (192, (0, 0)), (144, (20, 10))):
        vorschlag, rahmen = s.dpi_wechseln(dpi, ecke)
        s.stand()
        pruefen(s.form["aussen"] == vorschlag, f"at {dpi} dpi the window {s.form}, not {vorschlag}")
        # The size Windows suggests is the one the window asked for: its client area at the new
        # scale in the frame of that scale. Wine keeps the frame it drew at the start, so the
        # client area is what that frame leaves of the rectangle.
        pruefen(vorschlag[2:] == [s.s(769) + rahmen[0], s.s(587) + rahmen[1]],
                f"at {dpi} dpi the window asked for {vorschlag[2:]}, its frame there {rahmen}")
        client = [vorschlag[2] - wine_rahmen[0], vorschlag[3] - wine_rahmen[1]]
        pruefen([s.form["b"], s.form["h"]] == client,
                f"at {dpi} dpi the client area {s.form}, not {client} in Wine's frame "
                f"{wine_rahmen}")
        geometrie_pruefen(s)
        warten_bis(lambda: erfuellt(zeichnung_pruefen, s, s.bild()), f"drawn at {dpi} dpi")
        # The digits of the mask are all 0, at the new size.
        s.null = s.ziffern(PANELS[1], s.bild())[0]
        s.zeigt([192, 0, 0, 0], [0, 0, 0, 0])
        if foto and dpi == 96:  # as on a projector beside a laptop at 150 %
            s.bild().save(foto)
        pruefen(s.gewaehlt("Bl\u00f6cke") == ["2. Block"] and
                s.fokus()["text"] == "2. Block", f"at {dpi} dpi choice and focus kept: {s.fokus()}")
    s.schliessen_lassen()
    s.beendet_mit_0()


FAELLE = {f.__name__: f for f in (start, tastatur, maus, zugang, dpi_wechsel)}


def main():
    fall, programm, *werkzeuge = sys.argv[1:7]
    foto = sys.argv[7] if len(sys.argv) > 7 else None
    dpi = os.environ["BILDSCHIRM_DPI"]
    sitzung = Sitzung(int(dpi), os.environ.get("FENSTER_THEMA") == "aus", programm, werkzeuge)
    try:
        # Every case begins with the window at the screen's scale.
        pruefen((sitzung.form["b"], sitzung.form["h"]) == (sitzung.s(769), sitzung.s(587)),
                f"client area {sitzung.form} at {dpi} dpi")
        sitzung.null = sitzung.ziffern(PANELS[0], sitzung.bild())[0]
        FAELLE[fall](sitzung, foto)
    finally:
        sitzung.ende()
    print(f"{fall}: passed")


if __name__ == "__main__":
    main()
