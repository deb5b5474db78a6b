#!/usr/bin/python3
"""The page in headless Chromium, driven as a user drives it (keys, mouse buttons, the wheel,
touch and pen, each through the browser's own input pipeline) and checked on screenshots and on
the fields' texts against a model of the program of its own.

Usage: test_seite.py CASE SEITE.html
CASE is one of the functions in FAELLE below."""

import functools
import http.server
import json
import os
import pathlib
import shutil
import sys
import tempfile
import threading
import time

import seite_geometrie as g
from cdp import SHIFT, Chromium, Fehler, warten_bis

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import eingabe_szenarien  # noqa: E402

# The scroll bar's timing while an arrow or the trough is held, in seconds.
ERSTE_VERZOEGERUNG, WIEDERHOLUNG = 0.2, 0.05

# What the page tells of itself, in one call: the fields' texts, the bar's value, each radio
# group's choice and where the keyboard focus is.
ZUSTAND = """(() => {
  const box = (name) => document.querySelector(`[data-name=${name}]`);
  const gewaehlt = (name) =>
    [...box(name).querySelectorAll("input[type=radio]")].findIndex((k) => k.checked);
  const a = document.activeElement;
  const c = a && a.closest("[data-name]");
  const fokus = !c ? (a ? a.tagName.toLowerCase() : null)
    : a.type === "radio" ? `${c.dataset.name}:${a.dataset.index}` : c.dataset.name;
  return JSON.stringify({
    felder: %s,
    wert: Number(box("ScrollBar1").querySelector("input.wert").value),
    adressen: gewaehlt("adressen"), bloecke: gewaehlt("bloecke"), fokus,
  });
})()""" % g.FELDER

ORTE = """JSON.stringify(Object.fromEntries([...document.querySelectorAll("[data-name]")]
  .map((e) => { const r = e.getBoundingClientRect();
                return [e.dataset.name, [r.left, r.top, r.width, r.height]]; })))"""

# When a button went down and when the bar's thumb moved, in the page's own time: every timer
# and event of the page is measured on one clock, whatever the protocol's delays.
ZEITEN_MESSEN = """(() => {
  window.zeiten = { unten: [], schritte: [] };
  addEventListener("pointerdown", (e) => zeiten.unten.push(e.timeStamp), true);
  new MutationObserver(() => zeiten.schritte.push(performance.now())).observe(
    document.querySelector("[data-name=ScrollBar1] .griff"), { attributes: true });
  return true;
})()"""

# Each contextmenu event that reaches the window: whether the page kept the browser's menu
# away.
MENUES_ZAEHLEN = """window.menues = [];
  addEventListener("contextmenu", (e) => menues.push(e.defaultPrevented)); true"""


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


class Modell:
    """What the program must do, worked out here: two addresses of four blocks, the choice of
    one of the eight blocks that the bar edits, and the AND of the two."""

    def __init__(self):
        self.werte = [[0] * 4, [0] * 4]
        self.adresse = 0
        self.block = 0

    @property
    def position(self):
        return self.werte[self.adresse][self.block]

    def setzen(self, wert):
        self.werte[self.adresse][self.block] = min(255, max(0, wert))

    def schieben(self, schritte):
        self.setzen(self.position + schritte)

    def adresse_waehlen(self, adresse):
        """The other address starts at its first block; the chosen one changes nothing."""
        if adresse != self.adresse:
            self.adresse, self.block = adresse, 0

    def zuruecksetzen(self):
        self.werte = [[0] * 4, [0] * 4]

    def panels(self):
        return g.panel_werte(*self.werte)


class Sitzung:
    """The page in one tab, with the model of what it must show."""

    def __init__(self, seite, url, geladen=False):
        self.seite = seite
        self.url = url
        if geladen:
            seite.form_abwarten()
        else:
            seite.laden(url)
        self.modell = Modell()
        self.orte = json.loads(seite.auswerten(ORTE))
        self.zeiger = None  # where the pointer was last moved to, with a button held

    # What the page says of itself.
    def zustand(self):
        return json.loads(self.seite.auswerten(ZUSTAND))

    # Places in the viewport.
    def ort(self, name):
        return self.orte[name]

    def mitte(self, name):
        x, y, b, h = self.ort(name)
        return x + b / 2, y + h / 2

    def knopf(self, gruppe, index):
        """The middle of a radio item's circle."""
        r = json.loads(self.seite.auswerten(
            f"JSON.stringify(document.querySelector('[data-name={gruppe}] "
            f"input[data-index=\"{index}\"]').getBoundingClientRect())"))
        return r["left"] + r["width"] / 2, r["top"] + r["height"] / 2

    def leiste(self, x_im_balken):
        """A point on the bar's middle line, x pixels from its left end."""
        x, y, _, h = self.ort("ScrollBar1")
        return x + x_im_balken, y + h // 2

    def leisten_masse(self):
        _, _, b, h = self.ort("ScrollBar1")
        return b, h

    def griff_mitte(self, wert):
        """The middle of the thumb at `wert`, in whole pixels: a drag from the middle of the
        thumb at one value to that of another moves it to exactly that value."""
        return self.leiste(g.griff_links(wert) + self.leisten_masse()[1] // 2)

    def links_pfeil(self):
        return self.leiste(self.leisten_masse()[1] / 2)

    def rechts_pfeil(self):
        b, h = self.leisten_masse()
        return self.leiste(b - h / 2)

    def pfeil_abwarten(self, seite, gedrueckt):
        """Until the left or right arrow looks pressed (its dark right edge gone grey) or
        raised."""
        x, y, b, h = map(round, self.ort("ScrollBar1"))
        kante = x + (h - 1 if seite == "links" else b - 1), y + h // 2

        def farbe():
            pixel = self.seite.bild().getpixel(kante)
            return pixel == ((159,) * 3 if gedrueckt else (0, 0, 0)) or pixel
        warten_bis(farbe, f"the {seite} arrow {('raised', 'pressed')[gedrueckt]}")

    def abweichung(self):
        """What of the page differs from the model, on a screenshot and in what the page tells;
        True if nothing."""
        m = self.modell
        ursprung = [round(z) for z in self.seite.auswerten(g.FORM_ORT)[:2]]
        fehler = g.abweichungen(self.seite.bild(), ursprung, m.panels(), m.position)
        zustand = self.zustand()
        if zustand["felder"] != g.feld_texte(m.panels()):
            fehler.append(f"fields {zustand['felder']}")
        if (zustand["adressen"], zustand["bloecke"]) != (m.adresse, m.block):
            fehler.append(f"address {zustand['adressen']} and block {zustand['bloecke']} chosen")
        if zustand["wert"] != m.position:
            fehler.append(f"the bar's value {zustand['wert']}")
        return (not fehler or f"{len(fehler)} differences from {m.panels()} with the bar at "
                f"{m.position}: " + "; ".join(fehler[:10]))

    def zeigt(self, was="the model's display"):
        warten_bis(self.abweichung, was)

    def wert(self):
        return self.zustand()["wert"]

    def fokus(self):
        return self.zustand()["fokus"]

    # Input, with what it does to the model.
    def tasten(self, *namen, schritt=None):
        """Keys on the bar; each is one step of `schritt` for the model, or an end."""
        for name in namen:
            self.seite.taste(name)
            if name == "Home":
                self.modell.setzen(0)
            elif name == "End":
                self.modell.setzen(255)
            else:
                self.modell.schieben(schritt if schritt is not None else LEISTEN_TASTEN[name])

    def fokus_auf(self, ziel, taste="Tab", modifiers=0):
        self.seite.taste(taste, modifiers)
        warten_bis(lambda: self.fokus() == ziel or self.fokus(), f"{taste} to {ziel}")

    def naechster_block(self):
        """From the bar to the next block by an arrow key in the blocks' group, and back."""
        self.fokus_auf(f"adressen:{self.modell.adresse}")
        self.fokus_auf(f"bloecke:{self.modell.block}")
        self.seite.taste("ArrowDown")
        self.modell.block += 1
        self.fokus_auf(f"adressen:{self.modell.adresse}", modifiers=SHIFT)
        self.fokus_auf("ScrollBar1", modifiers=SHIFT)

    def andere_adresse(self):
        """From the bar to the other address by an arrow key in its group (which wraps round),
        and back."""
        self.fokus_auf(f"adressen:{self.modell.adresse}")
        self.seite.taste("ArrowDown")
        self.modell.adresse_waehlen(1 - self.modell.adresse)
        self.fokus_auf("ScrollBar1", modifiers=SHIFT)

    def adresse_tippen(self, werte):
        """The chosen address's four blocks typed from its first block on, each from the end
        of the bar it is nearer; the focus on the bar before and after."""
        for block, wert in enumerate(werte):
            if block:
                self.naechster_block()
            if wert < 128:
                self.tasten("Home", *["ArrowRight"] * wert)
            else:
                self.tasten("End", *["ArrowLeft"] * (255 - wert))

    def ring_schliessen(self, ziel, modifiers=0):
        """Tab past one end of the page's controls to `ziel` at the other."""
        self.seite.taste("Tab", modifiers)
        zwischen = self.fokus()
        if zwischen == "body":
            self.seite.taste("Tab", modifiers)
        warten_bis(lambda: self.fokus() == ziel or f"{zwischen}, then {self.fokus()}",
                   f"Tab round to {ziel}")

    def block_waehlen(self, block, zeiger="mouse"):
        self.tippen(self.knopf("bloecke", block), zeiger)
        self.modell.block = block

    def adresse_waehlen(self, adresse, zeiger="mouse"):
        self.tippen(self.knopf("adressen", adresse), zeiger)
        self.modell.adresse_waehlen(adresse)

    def tippen(self, punkt, zeiger="mouse", mal=1):
        """A click of the left button, of the pen, or a tap of a finger."""
        for _ in range(mal):
            if zeiger == "touch":
                self.seite.tippen(*punkt)
            else:
                self.seite.klicken(*punkt, zeiger=zeiger)

    def ziehen(self, von, nach, zeiger="mouse"):
        if zeiger == "touch":
            self.seite.beruehren("touchStart", [von])
            for i in range(1, 9):
                self.seite.beruehren("touchMove", [(von[0] + (nach[0] - von[0]) * i / 8,
                                                    von[1])])
            # The finger rests before it is lifted: lifted in motion it would fling, and the
            # browser takes the next tap for one that stops the fling, not for a click.
            time.sleep(0.1)
            self.seite.beruehren("touchMove", [nach])
            self.seite.beruehren("touchEnd")
        else:
            self.seite.ziehen(von, nach, zeiger=zeiger)

    def griff_ziehen(self, wert, zeiger="mouse"):
        """The thumb from where it stands to where it stands for `wert`."""
        self.ziehen(self.griff_mitte(self.modell.position), self.griff_mitte(wert), zeiger)
        self.modell.setzen(wert)

    # The steps of the input scenarios (tests/support/eingabe_szenarien.json).
    def fokus_nach(self, ziel):
        """Tab or Shift+Tab until the focus is on `ziel`: the bar, a button or a group's chosen
        item."""
        while (jetzt := self.fokus().split(":")[0]) != ziel:
            zurueck = REIHE.index(ziel) < REIHE.index(jetzt)
            naechstes = REIHE[REIHE.index(jetzt) + (-1 if zurueck else 1)]
            if naechstes in ("adressen", "bloecke"):
                naechstes += f":{self.zustand()[naechstes]}"
            self.fokus_auf(naechstes, modifiers=SHIFT if zurueck else 0)

    def schritt_eingeben(self, schritt):
        b, _ = self.leisten_masse()
        orte = {"griff": lambda: self.griff_mitte(self.wert()),
                "mitte": lambda: self.leiste(b / 2), "rechts_daneben": lambda: self.leiste(b + 20)}
        if "taste" in schritt:
            self.fokus_nach(schritt.get("gruppe", "ScrollBar1"))
            self.seite.taste(SZENARIO_TASTEN[schritt["taste"]])
        elif "rad" in schritt:
            self.seite.rad(*self.leiste(b / 2), -schritt["rad"] * PIXEL_JE_RASTE / RASTE)
        elif "klicken" in schritt:
            pfeile = {"linker_pfeil": self.links_pfeil, "rechter_pfeil": self.rechts_pfeil}
            self.tippen(pfeile[schritt["klicken"]]())
        elif "waehlen" in schritt:
            self.tippen(self.knopf(*schritt["waehlen"]))
        if "druecken" in schritt:
            self.zeiger = orte[schritt["druecken"]]()
            self.seite.druecken(*self.zeiger)
        if "bewegen" in schritt:
            self.zeiger = orte[schritt["bewegen"]]()
            self.seite.maus("mouseMoved", *self.zeiger)
        if "loslassen" in schritt:
            self.seite.loslassen(*self.zeiger)

    def schritt_pruefen(self, schritt, erwartet, _unveraendert, was):
        """The page as the step expects it: the bar's value, the choices, the addresses on a
        screenshot and in the fields; after a key in a group, the focus on its chosen item. The
        model takes what the table says."""
        von, bis = erwartet.get("position_zwischen", [erwartet.get("position")] * 2)
        warten_bis(lambda: von <= self.wert() <= bis or self.wert(), was)
        self.modell.werte = list(eingabe_szenarien.adressen(erwartet, self.wert()))
        self.modell.adresse, self.modell.block = erwartet["adressen"], erwartet["bloecke"]
        self.zeigt(was)
        if "gruppe" in schritt:
            gruppe = schritt["gruppe"]
            pruefen(self.fokus() == f"{gruppe}:{erwartet[gruppe]}",
                    f"{was}: the focus on {self.fokus()}")

    def szenarien_spielen(self, sitzung, vorher=None):
        eingabe_szenarien.spielen(sitzung, self.schritt_eingeben, self.schritt_pruefen, vorher)


LEISTEN_TASTEN = {"ArrowLeft": -1, "ArrowUp": -1, "PageUp": -1,
                  "ArrowRight": 1, "ArrowDown": 1, "PageDown": 1}
# The scenarios' keys as the page's keyboard names them.
SZENARIO_TASTEN = {"Left": "ArrowLeft", "Right": "ArrowRight", "Up": "ArrowUp",
                   "Down": "ArrowDown", "PageUp": "PageUp", "PageDown": "PageDown",
                   "Home": "Home", "End": "End"}
# The Tab order of the page's controls.
REIHE = ("ScrollBar1", "adressen", "bloecke", "Button1", "Button2")
# A notch of the scenarios' wheel, and what Chromium gives for it in pixels.
RASTE, PIXEL_JE_RASTE = 120, 100


def start(s):
    """The page as it opens: title (the window's caption and the program's name), the form's
    size, all zero, the focus on the bar; the fields take neither the focus nor a click;
    Chromium's audit finds nothing."""
    titel = s.seite.auswerten("document.title")
    pruefen(titel == "Form1 \u2013 Subnetzmaske", f"the title {titel!r}")
    form = s.seite.auswerten(g.FORM_ORT)
    pruefen(tuple(form[2:]) == g.FORM_GROESSE, f"the form's place and size {form}")
    s.zeigt("the start")
    pruefen(s.fokus() == "ScrollBar1", f"focus at start on {s.fokus()}")
    x, y, _, _ = s.ort("ip_adresse")
    s.tippen((x + g.FELD_LINKS[0] + 10, y + g.FELD_OBEN[0] + 10))
    pruefen(not s.seite.auswerten("document.activeElement.matches('input.feld')"),
            "a click into a field focuses it")
    pruefen(s.seite.auswerten("[...document.querySelectorAll('input.feld')]"
                              ".every((f) => f.disabled)"), "every field disabled")
    felder_farben_pruefen(s)
    s.zeigt("the start after a click into a field")

    # Chromium's own audit of the page, which it reports as it enables it: every form field
    # has what it asks for.
    browser = s.seite.browser
    ab = len(browser.ereignisse)
    s.seite.befehl("Audits.enable")
    browser.sammeln(0.3)
    befunde = [p["issue"] for _, m, p in browser.ereignisse[ab:] if m == "Audits.issueAdded"]
    pruefen(not befunde, f"Chromium's audit: {befunde[:3]}")


def felder_farben_pruefen(s):
    """Each field on a screenshot as a disabled field of Windows 10 and 11: white inside its
    frame, its text in the grey of disabled text (the darkest of its smoothed pixels)."""
    bild = g.Bild(s.seite.bild(), [round(z) for z in s.seite.auswerten(g.FORM_ORT)[:2]])
    for panel, (x, y, _, _) in g.PANELS.items():
        for links in (x + feld for feld in g.FELD_LINKS):
            for oben in (y + feld for feld in g.FELD_OBEN):
                innen = [bild.farbe(links + dx, oben + dy) for dx in range(3, g.FELD_BREITE - 3)
                         for dy in range(3, g.FELD_HOEHE - 3)]
                pruefen(innen[-1] == (255, 255, 255),
                        f"{panel} field at {links, oben}: {innen[-1]}")
                pruefen(g.nahe(min(innen, key=sum), (0x6D,) * 3, 2),
                        f"{panel} field at {links, oben}: text {min(innen, key=sum)}")


def tastatur(s):
    """The Tab order, every key of the bar, the radio groups by arrow keys, the address and
    the mask typed, Enter presses nothing and Space presses Reset."""
    reihe = ["adressen:0", "bloecke:0", "Button1", "Button2"]
    for ziel in reihe:
        s.fokus_auf(ziel)
    # From the last control the focus comes back to the first, maybe through the browser's own
    # controls first (the page has the body's focus then); backwards the same way.
    s.ring_schliessen("ScrollBar1")
    s.ring_schliessen("Button2", modifiers=SHIFT)
    for ziel in reversed(reihe[:-1]):
        s.fokus_auf(ziel, modifiers=SHIFT)
    s.fokus_auf("ScrollBar1", modifiers=SHIFT)

    # Every key of the bar; the groups' arrows, which wrap round.
    s.szenarien_spielen("tastatur")
    s.fokus_nach("ScrollBar1")

    # 192.168.1.10.
    s.tasten("End", *["ArrowLeft"] * 63)
    s.naechster_block()
    s.tasten("End", *["ArrowLeft"] * 87)
    s.naechster_block()
    s.tasten("Home", "ArrowRight")
    s.naechster_block()
    s.tasten("Home", *["PageDown"] * 10)
    s.zeigt("192.168.1.10 typed")
    # 255.255.255.0: the mask, chosen by an arrow key, starts at block 1.
    s.andere_adresse()
    s.zeigt("the mask chosen")
    for _ in range(3):
        s.tasten("End")
        s.naechster_block()
    s.zeigt("255.255.255.0 typed")
    # Back to the address wraps round; the bar shows its first block.
    s.andere_adresse()
    s.zeigt("Down on the last address chooses the first")

    # Enter presses no button: neither is a default button. Space presses Reset, which keeps
    # both choices.
    s.fokus_auf("adressen:0")
    s.fokus_auf("bloecke:0")
    s.seite.taste("ArrowLeft")
    s.modell.block = 3
    s.fokus_auf("Button1")
    s.seite.taste("Enter")
    time.sleep(0.3)
    s.zeigt("Enter on Reset")
    s.seite.taste("Space")
    s.modell.zuruecksetzen()
    s.zeigt("Space on Reset")
    pruefen(s.fokus() == "Button1", f"the focus after Reset on {s.fokus()}")


def maus(s):
    """The other mouse buttons do nothing; arrows, the trough and the thumb, held and
    clicked; the wheel; the address and the mask by mouse; Reset clicked; the same bar in a
    page scaled down; the focus where a click went where the browser leaves it nowhere."""
    b, h = s.leisten_masse()
    s.seite.auswerten(MENUES_ZAEHLEN)
    for punkt, knopf in ((s.rechts_pfeil(), "right"), (s.rechts_pfeil(), "middle"),
                         (s.leiste(b - h - 4), "right"), (s.griff_mitte(0), "right")):
        s.seite.klicken(*punkt, knopf=knopf)
    warten_bis(lambda: len(s.seite.auswerten("menues")) == 3 or s.seite.auswerten("menues"),
               "a menu asked for at each right click")
    pruefen(all(s.seite.auswerten("menues")), "the browser's menu kept away")
    s.zeigt("right and middle buttons")

    # The right arrow, the wheel by notches and by parts of one, the thumb dragged, the chosen
    # items clicked; before the drag, what only the page's wheel and pointer have.
    s.szenarien_spielen("maus", vorher={"ziehen": lambda: rad_und_halten(s)})

    # 192.168.1.10: 63 clicks on the left arrow, 87 into the trough, one on the right arrow, ten
    # into the trough.
    s.tippen(s.links_pfeil(), mal=63)
    s.modell.schieben(-63)
    s.zeigt("63 clicks on the left arrow")
    s.block_waehlen(1)
    s.griff_ziehen(255)
    s.tippen(s.leiste(h + 4), mal=87)
    s.modell.schieben(-87)
    s.block_waehlen(2)
    s.tippen(s.rechts_pfeil())
    s.modell.schieben(1)
    s.block_waehlen(3)
    s.tippen(s.leiste(b - h - 4), mal=10)
    s.modell.schieben(10)
    s.zeigt("192.168.1.10 by mouse")

    # 255.255.255.0: the mask starts on block 1, and choosing the chosen item changes nothing.
    s.adresse_waehlen(1)
    s.zeigt("the mask chosen")
    for block in range(3):
        s.block_waehlen(block)
        s.block_waehlen(block)
        s.griff_ziehen(255)
    s.zeigt("255.255.255.0 by mouse")

    s.tippen(s.mitte("Button1"))
    s.modell.zuruecksetzen()
    s.zeigt("Reset clicked")

    # The page scaled down to the small screen of a touch device with a mouse: the bar follows
    # the pointer in its own pixels. The device's screen comes first, as on a real one: Chromium
    # may tell the page a new screen size only after the resize that came with it.
    s.seite.befehl("Emulation.setTouchEmulationEnabled", enabled=True)
    schirm = dict(deviceScaleFactor=1, mobile=False, screenWidth=500, screenHeight=400)
    s.seite.befehl("Emulation.setDeviceMetricsOverride", width=0, height=0, **schirm)
    warten_bis(lambda: s.seite.auswerten("screen.width === 500 && matchMedia('(pointer: coarse)')"
                                         ".matches") or "not yet", "the touch device's screen")
    s.seite.befehl("Emulation.setDeviceMetricsOverride", width=500, height=400, **schirm)
    warten_bis(lambda: s.seite.auswerten(
        "document.querySelector('[data-name=ScrollBar1]').getBoundingClientRect().width < 300")
        or "not scaled", "the form scaled down")
    x, y, breite, _ = json.loads(s.seite.auswerten(ORTE))["ScrollBar1"]

    def verkleinert(dx):
        """The whole viewport pixel nearest to a point of the bar at dx of its own pixels."""
        return round(x + dx * breite / b), round(y + h / 2 * breite / b)

    def im_balken(punkt):
        return (punkt[0] - x) * b / breite

    s.seite.klicken(*verkleinert(b - h / 2))
    warten_bis(lambda: s.wert() == 1 or s.wert(), "the scaled right arrow clicked")
    von, nach = verkleinert(g.griff_links(1) + h / 2), verkleinert(g.griff_links(100) + h / 2)
    s.seite.ziehen(von, nach)
    # Where the thumb's left edge comes, the grip on it kept: the value it stands for.
    links = im_balken(nach) - (im_balken(von) - g.griff_links(1))
    erwartet = round((links - h) * 255 / (b - 3 * h))
    warten_bis(lambda: s.wert() == erwartet or s.wert(), f"the scaled thumb dragged to {erwartet}")

    # As in Safari, a click that focuses nothing and leaves the focus nowhere: the page puts
    # the focus on the radio item or the button clicked, so that the keys reach the form.
    s.seite.auswerten("addEventListener('mousedown', (e) => { e.preventDefault(); "
                      "document.activeElement.blur(); }, true); true")
    s.tippen(s.knopf("bloecke", 2))
    warten_bis(lambda: s.fokus() == "bloecke:2" or s.fokus(), "the focus on the clicked item")
    s.seite.taste("ArrowDown")
    warten_bis(lambda: s.zustand()["bloecke"] == 3 or s.zustand(), "Down after the click")
    s.orte = json.loads(s.seite.auswerten(ORTE))
    s.tippen(s.mitte("Button1"))
    warten_bis(lambda: s.fokus() == "Button1" or s.fokus(), "the focus on the clicked button")


def rad_und_halten(s):
    """The notch of a wheel that reports less, as some systems give 53 pixels, is one step;
    so are lines and pages; then the arrows and the trough held."""
    b, _ = s.leisten_masse()
    for delta, schritt in ((53, 1), (-53, -1)):
        s.seite.rad(*s.leiste(b / 2), delta)
        s.modell.schieben(schritt)
        warten_bis(lambda: s.wert() == s.modell.position or s.wert(), f"wheel {delta}")
    # Lines (Firefox's wheel) and pages (a system set to scroll a page a notch), which
    # Chromium's input pipeline never gives: synthetic wheel events on the bar. A notch is one
    # event of as many lines as the system scrolls for it, 3, or 6 as Firefox doubles them.
    for modus, delta, schritt in ((1, 3, 1), (1, 6, 1), (1, -6, -1), (2, 1, 1), (2, -1, -1)):
        s.seite.auswerten(
            "document.querySelector('[data-name=ScrollBar1] .griff').dispatchEvent(new WheelEvent("
            f"'wheel', {{deltaY: {delta}, deltaMode: {modus}, bubbles: true, cancelable: true}}))")
        s.modell.schieben(schritt)
        warten_bis(lambda: s.wert() == s.modell.position or s.wert(),
                   f"wheel {delta} in mode {modus}")
    s.zeigt("the wheel")
    halten(s)


def wiederholung_messen(s):
    """Held three times, the right arrow steps, not again before the first delay, and
    then at each repeat delay. A loaded machine may only delay a timer: the shortest of the
    three first delays shows the delay the page asked for. One repeat seen late makes the
    next look short, so the repeats are judged by each hold's mean, which no single late
    sighting moves below the delay asked for."""
    s.seite.auswerten(ZEITEN_MESSEN)
    for _ in range(3):
        s.seite.druecken(*s.rechts_pfeil())
        time.sleep(0.45)
        s.seite.loslassen(*s.rechts_pfeil())
        time.sleep(0.1)
    zeiten = s.seite.auswerten("zeiten")
    unten, schritte = zeiten["unten"], zeiten["schritte"]
    pruefen(len(unten) == 3, f"{len(unten)} presses seen")
    erste, wiederholungen = [], []
    for i, t in enumerate(unten):
        bis = unten[i + 1] if i + 1 < len(unten) else float("inf")
        eigene = [z - t for z in schritte if t <= z < bis]
        pruefen(len(eigene) >= 4, f"hold {i + 1}: steps at {[round(z) for z in eigene]} ms")
        erste.append(eigene[1] - eigene[0])
        wiederholungen.append((eigene[-1] - eigene[1]) / (len(eigene) - 2))
    ms = ERSTE_VERZOEGERUNG * 1000, WIEDERHOLUNG * 1000
    pruefen(min(erste) >= ms[0] - 5 and min(erste) <= ms[0] + 100,
            f"the first repeat after {[round(z) for z in erste]} ms, not {ms[0]:.0f}")
    pruefen(min(wiederholungen) >= ms[1] - 5 and min(wiederholungen) <= ms[1] + 25,
            f"repeats after {[round(z) for z in wiederholungen]} ms in the mean, "
            f"not {ms[1]:.0f}")
    s.modell.setzen(s.wert())


def halten(s):
    """A held arrow steps once, then again after the first delay and at each repeat while it
    is held and the pointer is on it; a held trough steps until the thumb reaches the
    pointer."""
    wiederholung_messen(s)
    b, h = s.leisten_masse()
    vorher = s.wert()
    s.seite.druecken(*s.rechts_pfeil())
    gedrueckt = time.monotonic()
    sofort = s.wert()
    if time.monotonic() - gedrueckt < ERSTE_VERZOEGERUNG * 0.75:
        pruefen(sofort == vorher + 1, f"one step at once, then a pause: {vorher} to {sofort}")
    time.sleep(0.6)
    s.pfeil_abwarten("rechts", True)
    s.seite.loslassen(*s.rechts_pfeil())
    gehalten = time.monotonic() - gedrueckt
    s.pfeil_abwarten("rechts", False)
    nachher = s.wert()
    hoechstens = 2 + int((gehalten - ERSTE_VERZOEGERUNG) / WIEDERHOLUNG) + 1
    pruefen(vorher + 3 <= nachher <= vorher + hoechstens,
            f"held {gehalten:.2f} s: {vorher} to {nachher}, at most {hoechstens} steps")
    time.sleep(0.3)
    pruefen(s.wert() == nachher, "the steps end with the button")
    s.modell.setzen(nachher)
    s.zeigt("the right arrow held")

    # Held, the arrow looks pressed while the pointer is on it; off it, it looks raised and
    # waits; back on it, it goes on.
    vorher = s.wert()
    s.seite.druecken(*s.links_pfeil())
    s.pfeil_abwarten("links", True)
    s.seite.maus("mouseMoved", *s.leiste(b / 2))
    s.pfeil_abwarten("links", False)
    gewartet = s.wert()
    time.sleep(0.5)
    pruefen(vorher > gewartet == s.wert(), f"off the arrow: {vorher}, {gewartet}, {s.wert()}")
    s.seite.maus("mouseMoved", *s.links_pfeil())
    s.pfeil_abwarten("links", True)
    warten_bis(lambda: s.wert() <= gewartet - 2 or s.wert(), "back on the arrow")
    s.seite.loslassen(*s.links_pfeil())
    s.pfeil_abwarten("links", False)
    s.modell.setzen(s.wert())

    # The trough held right of the thumb: the thumb comes up to the pointer and stops there.
    s.tasten("Home")
    ziel_x = g.griff_links(20) + h / 2
    bis = next(w for w in range(256) if g.griff_links(w) + h > ziel_x)
    s.seite.druecken(*s.leiste(ziel_x))
    warten_bis(lambda: s.wert() == bis or s.wert(), f"the thumb up to the pointer at {bis}")
    time.sleep(0.3)
    pruefen(s.wert() == bis, f"the thumb stays under the pointer: {s.wert()}")
    s.seite.loslassen(*s.leiste(ziel_x))
    s.modell.setzen(bis)
    s.zeigt("the trough held")


def beruehrung(s):
    """Touch and pen act as the left button: taps on the arrows, the trough, the radio items
    and Reset; a finger held on an arrow; the thumb dragged by finger and by pen."""
    b, h = s.leisten_masse()
    s.tippen(s.rechts_pfeil(), "touch", mal=3)
    s.tippen(s.links_pfeil(), "touch")
    s.modell.schieben(2)
    s.zeigt("taps on the arrows")
    s.seite.beruehren("touchStart", [s.rechts_pfeil()])
    time.sleep(0.6)
    s.seite.beruehren("touchEnd")
    pruefen(s.wert() >= s.modell.position + 3, f"a finger held on the arrow: {s.wert()}")
    s.modell.setzen(s.wert())
    s.zeigt("a finger held on the arrow")

    # 192.168.1.10: the thumb by finger to 192 and 168, the pen's click on an arrow, ten taps
    # into the trough.
    s.griff_ziehen(192, "touch")
    s.zeigt("the thumb by finger to 192")
    s.block_waehlen(1, "touch")
    s.griff_ziehen(168, "touch")
    s.block_waehlen(2, "pen")
    s.tippen(s.rechts_pfeil(), "pen")
    s.modell.schieben(1)
    s.block_waehlen(3, "touch")
    s.tippen(s.leiste(b - h - 4), "touch", mal=10)
    s.modell.schieben(10)
    s.zeigt("192.168.1.10 by touch and pen")
    # 255.255.255.0: the thumb by pen and by finger.
    s.adresse_waehlen(1, "touch")
    for block, zeiger in ((0, "pen"), (1, "touch"), (2, "pen")):
        s.block_waehlen(block, zeiger)
        s.griff_ziehen(255, zeiger)
    s.zeigt("255.255.255.0 by touch and pen")
    s.tippen(s.mitte("Button1"), "touch")
    s.modell.zuruecksetzen()
    s.zeigt("Reset tapped")


def schliessen(s):
    """"schließen" closes a tab that the page alone has been in, at Space and not at Enter;
    where the browser keeps the page (a tab with history, a frame in another page) the page
    says that the program has ended, with the focus on its button, which starts it again."""
    browser = s.seite.browser
    browser.befehl("Target.setDiscoverTargets", discover=True)
    allein = browser.seite(s.url)
    t = Sitzung(allein, s.url, geladen=True)
    pruefen(allein.auswerten("history.length") == 1, "a tab with the page alone")
    t.fokus_auf("adressen:0")
    for ziel in ("bloecke:0", "Button1", "Button2"):
        t.fokus_auf(ziel)
    ab = len(browser.ereignisse)
    allein.taste("Enter")
    time.sleep(0.3)
    pruefen(allein.auswerten("!!document.querySelector('#programm > .form:not([hidden])')"),
            "Enter on schließen closes nothing")
    try:
        allein.taste("Space")
    except Fehler:
        pass  # the tab may go before the browser has answered the key's release
    browser.ereignis("Target.targetDestroyed", lambda p: p["targetId"] == allein.ziel, ab=ab)

    # The tab that showed the page before: the browser keeps it open.
    s.seite.laden(s.url + "?wieder")
    pruefen(s.seite.auswerten("history.length") > 1, "a tab with history")
    s.tippen(s.rechts_pfeil())
    s.tippen(s.mitte("Button2"))
    beendet_pruefen(s.seite)
    s.tippen(knopf_mitte(s.seite))
    s.seite.form_abwarten()
    s.modell = Modell()
    s.zeigt("the program started again")

    with tempfile.TemporaryDirectory() as ordner:
        rahmen = pathlib.Path(ordner) / "rahmen.html"
        rahmen.write_text(f'<!DOCTYPE html><html lang="de"><title>Rahmen</title>'
                          f'<body style="margin: 0"><iframe src="{s.url}" width="800" '
                          f'height="620" style="border: 0"></iframe></body></html>',
                          encoding="utf-8")
        s.seite.befehl("Page.enable")
        s.seite.befehl("Page.navigate", url=rahmen.as_uri())
        im_rahmen = Rahmen(s.seite)
        warten_bis(lambda: im_rahmen.auswerten(
            "!!document.querySelector('#programm > .form:not([hidden]) .grafik')") or "no form",
            "the form in the frame")
        # The frame is at the page's top left; the form stands centred in it.
        knopf = im_rahmen.auswerten(
            "(() => { const r = document.querySelector('[data-name=Button2]')"
            ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        s.tippen(knopf, "touch")
        beendet_pruefen(im_rahmen)
        s.seite.taste("Enter")
        warten_bis(lambda: im_rahmen.auswerten(
            "!!document.querySelector('#programm > .form:not([hidden]) .grafik') && "
            "document.getElementById('beendet').hidden") or "not started",
            "the program started again in the frame")
        pruefen(s.seite.auswerten("document.title") == "Rahmen", "the frame's page stays")


class Rahmen:
    """The page in the one frame of the tab's page, reached through a script world of our
    own: the frame's page is of another origin than the tab's."""

    def __init__(self, seite):
        self.seite = seite

    def auswerten(self, ausdruck):
        """The value of the expression in the frame's present document; None while there is
        no frame or its document is being replaced."""
        baum = self.seite.befehl("Page.getFrameTree")["frameTree"]
        if not baum.get("childFrames"):
            return None
        try:
            welt = self.seite.befehl("Page.createIsolatedWorld",
                                     frameId=baum["childFrames"][0]["frame"]["id"],
                                     worldName="pruefung")["executionContextId"]
            antwort = self.seite.befehl("Runtime.evaluate", expression=ausdruck,
                                        contextId=welt, returnByValue=True)
        except Fehler:
            return None
        return antwort["result"].get("value")


# Holds the program back until the test lets it start (`__starten()`): the page shows its own
# form meanwhile. Set up before the page's script runs.
PROGRAMM_HALTEN = """Object.defineProperty(window, "subnetzmaske_laden", {
  configurable: true,
  set(fabrik) { this.__fabrik = fabrik; },
  get() {
    return (argumente) => new Promise((weiter) => {
      window.__starten = () => weiter(this.__fabrik(argumente));
    });
  },
});"""
# How many times slower the page runs while it loads, a slow Chromebook's main thread.
LANGSAM = 20
BEREIT = "performance.getEntriesByName('subnetzmaske bereit').length > 0"
# Every shift of the layout since the page began, as Chromium tells it; a shift is told only
# where there is one, so a quiet while ends the count.
VERSCHIEBUNGEN = """new Promise((fertig) => {
  new PerformanceObserver((liste) => fertig(liste.getEntries().map((e) => e.value)))
    .observe({ type: "layout-shift", buffered: true });
  setTimeout(() => fertig([]), 300);
})"""
# What the accessibility tree tells of every node: role, name, value and states.
AX_ZUSTAND = ("role", "name", "value")


def ax_zusammenfassung(seite):
    return [(tuple(n.get(k, {}).get("value") for k in AX_ZUSTAND),
             sorted((e["name"], e["value"].get("value")) for e in n.get("properties", [])))
            for n in seite.ax_baum() if not n.get("ignored")]


def vorab(s):
    """The form the page holds before the program runs is the program's: the same pixels,
    places and accessibility tree as once it runs, and nothing shifted from the first paint
    on, also where the browser is slow (a Chromebook) and paints the form before the page's
    script has run; a key and a click before it runs take effect once it does, as the program
    means them, also a key that comes while nothing has the focus."""
    seite = s.seite
    seite.befehl("Page.enable")
    seite.befehl("Page.addScriptToEvaluateOnNewDocument", source=PROGRAMM_HALTEN)
    seite.befehl("Emulation.setCPUThrottlingRate", rate=LANGSAM)
    seite.befehl("Page.navigate", url=s.url)
    warten_bis(lambda: seite.auswerten("typeof window.__starten === 'function' && "
                                       "document.fonts.status === 'loaded'") or "not held",
               "the page's own form, the program held")
    seite.befehl("Emulation.setCPUThrottlingRate", rate=1)
    seite.auswerten("new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig)))")
    vorher = seite.bild(), json.loads(seite.auswerten(ORTE)), ax_zusammenfassung(seite)
    pruefen(s.fokus() == "ScrollBar1", f"the focus before the program runs on {s.fokus()}")
    pruefen(vorher[1] == s.orte, "places before the program runs")
    seite.auswerten("__starten()")
    warten_bis(lambda: seite.auswerten(BEREIT) or "not ready", "the program ready")
    nachher = seite.bild(), json.loads(seite.auswerten(ORTE)), ax_zusammenfassung(seite)
    pruefen(vorher[0].tobytes() == nachher[0].tobytes(), "the screenshots differ")
    pruefen(vorher[1] == nachher[1], "the places differ")
    pruefen(vorher[2] == nachher[2], "the accessibility trees differ: "
            + str([(a, b) for a, b in zip(vorher[2], nachher[2]) if a != b][:3]))
    verschiebungen = seite.auswerten(VERSCHIEBUNGEN)
    pruefen(not verschiebungen, f"the layout shifted at load: {verschiebungen}")
    s.zeigt("the start, taken over")

    # End on the focused bar, then a click on the second block, before the program runs.
    seite.befehl("Page.navigate", url=s.url)
    warten_bis(lambda: seite.auswerten("typeof window.__starten === 'function'") or "not held",
               "the program held again")
    s.modell = Modell()
    s.tasten("End")
    s.block_waehlen(1)
    seite.auswerten("__starten()")
    warten_bis(lambda: seite.auswerten(BEREIT) or "not ready", "the program ready")
    s.zeigt("End and the second block, given before the program ran")
    # The click left the focus on the item; a key there once the program runs.
    s.seite.taste("ArrowLeft")
    s.modell.block = 0
    s.zeigt("Left on the blocks once it runs")

    # Keys before the program runs: one while nothing has the focus goes to the bar, which the
    # program gives it; on the bar, keys whose meaning on the page's range input differs from
    # the program's mean the program's (Up and Page Up step down, and hold at 0, where the
    # range input would step up by one and by a tenth).
    for was, ohne_fokus, tasten in (("End with nothing focused", True, ["End"]),
                                    ("Up and Page Up at 0", False, ["ArrowUp", "PageUp"]),
                                    ("Up, Page Up, then Right", False,
                                     ["ArrowUp", "PageUp", "ArrowRight"])):
        seite.befehl("Page.navigate", url=s.url)
        warten_bis(lambda: seite.auswerten("typeof window.__starten === 'function' && "
                                           "document.readyState === 'complete'") or "not held",
                   f"the program held for {was}")
        if ohne_fokus:
            seite.auswerten("document.activeElement.blur(), true")
            pruefen(s.fokus() == "body", f"the focus before {was} on {s.fokus()}")
        else:
            warten_bis(lambda: s.fokus() == "ScrollBar1" or s.fokus(), f"the bar before {was}")
        s.modell = Modell()
        s.tasten(*tasten)
        time.sleep(0.1)
        pruefen(s.wert() == 0, f"{was} moved the bar before the program ran: {s.wert()}")
        seite.auswerten("__starten()")
        warten_bis(lambda: seite.auswerten(BEREIT) or "not ready", "the program ready")
        s.zeigt(f"{was}, given before the program ran")
        pruefen(s.fokus() == "ScrollBar1", f"the focus after {was} on {s.fokus()}")

    # A button keeps Enter from the browser before the program runs as it does once it runs: the
    # browser's own answer, a click, would press Reset then.
    seite.befehl("Page.navigate", url=s.url)
    warten_bis(lambda: seite.auswerten("typeof window.__starten === 'function' && "
                                       "document.readyState === 'complete'") or "not held",
               "the program held for Enter on Reset")
    warten_bis(lambda: s.fokus() == "ScrollBar1" or s.fokus(), "the bar before Enter on Reset")
    s.modell = Modell()
    s.tasten("End")
    for ziel in ("adressen:0", "bloecke:0", "Button1"):
        s.fokus_auf(ziel)
    s.seite.taste("Enter")
    time.sleep(0.1)
    seite.auswerten("__starten()")
    warten_bis(lambda: seite.auswerten(BEREIT) or "not ready", "the program ready")
    time.sleep(0.3)
    s.zeigt("End, then Enter on Reset, given before the program ran")
    pruefen(s.fokus() == "Button1", f"the focus after Enter on Reset on {s.fokus()}")


class Server:
    """A web server on 127.0.0.1 (or another loopback address) for the files of `ordner`, on a
    port of its own, in a thread of this process."""

    def __init__(self, ordner, host="127.0.0.1"):
        antwort = functools.partial(http.server.SimpleHTTPRequestHandler, directory=ordner)
        antwort.log_message = lambda *_: None
        self.server = http.server.ThreadingHTTPServer((host, 0), antwort)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://{host}:{self.server.server_address[1]}/"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()


KURS = """<!DOCTYPE html><html lang="de"><title>Kurs</title>
<body style="margin: 0"><p><a id="vorher" href="#">Aufgabe</a></p>
<div style="height: 300px"></div>
<iframe src="%s" width="800" height="620" style="border: 0"></iframe>
<div style="height: 2000px"></div></body></html>"""


class FremderRahmen:
    """The page in the one frame of the tab's page, where that frame is of another site: the
    browser runs it in a process of its own, reached as a target of its own."""

    def __init__(self, seite):
        self.seite = seite
        self.ab = len(seite.browser.ereignisse)
        seite.befehl("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=False,
                     flatten=True)

    def auswerten(self, ausdruck):
        """The value of the expression in the frame's present document; None while there is
        none."""
        browser = self.seite.browser
        browser.sammeln(0.05)
        sitzungen = [p["sessionId"] for _, m, p in browser.ereignisse[self.ab:]
                     if m == "Target.attachedToTarget" and p["targetInfo"]["type"] == "iframe"]
        if not sitzungen:
            return None
        try:
            antwort = browser.befehl("Runtime.evaluate", sitzungen[-1], expression=ausdruck,
                                     returnByValue=True)
        except Fehler:
            return None
        return antwort["result"].get("value")


def rahmen(s):
    """The page in a frame of a course page served from 127.0.0.1, the page from the same
    origin and, as a learning platform frames a page from its file store, from another site
    (127.0.0.2): the course page keeps the keys (Page Down scrolls it, the first block stays)
    until the user comes into the form, by Tab or by a click into it; then the keys work there
    as in a page of its own."""
    for fremd, rahmen_art in ((False, Rahmen), (True, FremderRahmen)):
        im_kurs(s, fremd, rahmen_art)


def im_kurs(s, fremd, rahmen_art):
    with tempfile.TemporaryDirectory() as ordner, Server(ordner) as server, \
            Server(ordner, "127.0.0.2") as fremder_server:
        shutil.copy(pathlib.Path(s.url.removeprefix("file://")),
                    pathlib.Path(ordner) / "seite.html")
        (pathlib.Path(ordner) / "kurs.html").write_text(
            KURS % ((fremder_server if fremd else server).url + "seite.html"), encoding="utf-8")
        host = "127.0.0.2" if fremd else "the course page's server"
        seite = s.seite
        seite.befehl("Page.enable")
        seite.befehl("Page.navigate", url=server.url + "kurs.html")
        im_rahmen = rahmen_art(seite)
        warten_bis(lambda: im_rahmen.auswerten(BEREIT) or "not ready",
                   f"the program in the frame from {host}")
        wert = "Number(document.querySelector('[data-name=ScrollBar1] input.wert').value)"
        fokus = "document.activeElement.closest('[data-name]')?.dataset.name ?? null"

        seite.taste("PageDown")
        warten_bis(lambda: seite.auswerten("scrollY > 0") or seite.auswerten("scrollY"),
                   "Page Down scrolls the course page")
        time.sleep(0.2)
        pruefen(im_rahmen.auswerten(wert) == 0, "Page Down changed the first block")
        pruefen(im_rahmen.auswerten(fokus) is None, "the form took the focus")

        seite.auswerten("document.getElementById('vorher').focus()")
        seite.taste("Tab")
        warten_bis(lambda: im_rahmen.auswerten(fokus) == "ScrollBar1" or
                   im_rahmen.auswerten(fokus), "Tab into the form to the bar")
        seite.taste("ArrowRight")
        warten_bis(lambda: im_rahmen.auswerten(wert) == 1 or im_rahmen.auswerten(wert),
                   "a key on the bar after Tab")

        # Out again, then a click on a digit of the form.
        seite.auswerten("document.getElementById('vorher').focus()")
        warten_bis(lambda: im_rahmen.auswerten(fokus) is None or im_rahmen.auswerten(fokus),
                   "the focus back in the course page")
        rx, ry = seite.auswerten("(() => { const r = document.querySelector('iframe')"
                                 ".getBoundingClientRect(); return [r.left, r.top]; })()")
        x, y = im_rahmen.auswerten("(() => { const r = document.querySelector('.grafik')"
                                   ".getBoundingClientRect(); return [r.left + r.width / 2, "
                                   "r.top + r.height / 2]; })()")
        seite.klicken(rx + x, ry + y)
        warten_bis(lambda: im_rahmen.auswerten(fokus) == "ScrollBar1" or
                   im_rahmen.auswerten(fokus), "a click into the form: the focus on the bar")
        for taste, erwartet in (("End", 255), ("ArrowLeft", 254), ("PageUp", 253)):
            seite.taste(taste)
            warten_bis(lambda: im_rahmen.auswerten(wert) == erwartet or im_rahmen.auswerten(wert),
                       f"{taste} in the frame after a click")


# What of the form is not a control, in the form's pixels: the first digit and marker of the
# IP address, its first field, its title, a caption beside the fields, the radio group's title
# and the space between the two halves of the form.
DANEBEN = """(() => {
  const f = document.querySelector('#programm > .form').getBoundingClientRect();
  const mitte = (e) => { const r = e.getBoundingClientRect();
    return [r.left + r.width / 2 - f.left, r.top + r.height / 2 - f.top]; };
  const grafik = (anfang) => [...document.querySelectorAll('.grafik')]
    .find((e) => e.textContent.startsWith(anfang));
  return {
    digit: mitte(grafik('IP-Adresse, 1. Block, Bit 1: ')),
    marker: mitte(grafik('IP-Adresse, 1. Block, Bit 1, Lampe: ')),
    field: mitte(document.querySelector('input.feld')),
    title: mitte(document.querySelector('[data-name=ip_adresse] > .titel')),
    caption: mitte(grafik('1. Block Dezimal:')),
    'group title': mitte(document.querySelector('[data-name=bloecke] > .titel')),
    'empty space': [400, 444],
  };
})()"""


def daneben(s):
    """A click, a tap and a pen's touch on each part of the form that is not a control leave
    the keyboard focus where it was: on the bar, whose value the next arrow key moves, and on a
    radio item, whose choice the next arrow key moves."""
    x0, y0 = s.seite.auswerten(g.FORM_ORT)[:2]
    orte = s.seite.auswerten(DANEBEN)
    pruefen(len(orte) == 7 and all(orte.values()), f"the places beside the controls: {orte}")
    for was, (x, y) in orte.items():
        # The radio group's title lies 7 pixels from the bar and from its first item, within a
        # finger's reach: Chromium moves a tap there onto the nearer control, as it should.
        for zeiger in ("mouse", "pen") if was == "group title" else ("mouse", "touch", "pen"):
            s.tippen((x0 + x, y0 + y), zeiger)
            s.tasten("ArrowRight")
            warten_bis(lambda: (s.fokus(), s.wert()) == ("ScrollBar1", s.modell.position) or
                       (s.fokus(), s.wert()), f"Right after a {zeiger}'s press on the {was}")
    s.zeigt("after the presses beside the controls")
    s.fokus_auf("adressen:0")
    s.fokus_auf("bloecke:0")
    for block, (was, (x, y)) in enumerate(list(orte.items())[:3], start=1):
        s.tippen((x0 + x, y0 + y), "touch")
        s.seite.taste("ArrowDown")
        s.modell.block = block
        warten_bis(lambda: s.fokus() == f"bloecke:{block}" or s.fokus(),
                   f"Down on the blocks after a tap on the {was}")
    s.zeigt("the blocks chosen after taps beside them")


def knopf_mitte(seite):
    """The middle of the button that starts the program again."""
    r = json.loads(seite.auswerten(
        "JSON.stringify(document.getElementById('neu_starten').getBoundingClientRect())"))
    return r["left"] + r["width"] / 2, r["top"] + r["height"] / 2


def beendet_pruefen(seite):
    warten_bis(lambda: seite.auswerten(
        "!document.querySelector('#programm > .form:not([hidden])') && "
        "!document.getElementById('beendet').hidden") or "no message", "the ended program")
    text = seite.auswerten("document.getElementById('beendet').innerText")
    pruefen(text.split("\n")[0] == "Das Programm wurde beendet.", f"the message {text!r}")
    pruefen(seite.auswerten("document.getElementById('neu_starten').textContent")
            == "Neu starten", "the button to start again")
    pruefen(seite.auswerten("document.activeElement.id") == "neu_starten",
            "the focus on the button to start again")


FAELLE = {f.__name__: f for f in (start, tastatur, maus, beruehrung, schliessen, vorab, rahmen,
                                   daneben)}


def main():
    fall, seite = sys.argv[1:3]
    url = pathlib.Path(seite).resolve().as_uri()
    with Chromium() as browser:
        FAELLE[fall](Sitzung(browser.seite(), url))
    print(f"{fall}: passed")


if __name__ == "__main__":
    main()
