#!/usr/bin/python3
"""The page in headless Chromium, driven as a user drives it (keys, mouse buttons, the wheel,
touch and pen, each through the browser's own input pipeline) and checked on screenshots and on
the fields' texts against a model of the program of its own.

Usage: test_seite.py CASE SEITE.html
CASE is one of the functions in FAELLE below."""

import json
import pathlib
import sys
import tempfile
import time

import seite_geometrie as g
from cdp import SHIFT, Chromium, Fehler, warten_bis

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
        if self.fokus() == "body":
            self.seite.taste("Tab", modifiers)
        warten_bis(lambda: self.fokus() == ziel or self.fokus(), f"Tab round to {ziel}")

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


LEISTEN_TASTEN = {"ArrowLeft": -1, "ArrowUp": -1, "PageUp": -1,
                  "ArrowRight": 1, "ArrowDown": 1, "PageDown": 1}


def start(s):
    """The page as it opens: title, the form's size, all zero, the focus on the bar; the
    fields take neither the focus nor a click; Chromium's audit finds nothing."""
    pruefen(s.seite.auswerten("document.title") == "Form1", "title")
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
    s.zeigt("the start after a click into a field")

    # Chromium's own audit of the page, which it reports as it enables it: every form field
    # has what it asks for.
    browser = s.seite.browser
    ab = len(browser.ereignisse)
    s.seite.befehl("Audits.enable")
    browser.sammeln(0.3)
    befunde = [p["issue"] for _, m, p in browser.ereignisse[ab:] if m == "Audits.issueAdded"]
    pruefen(not befunde, f"Chromium's audit: {befunde[:3]}")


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

    # Each key from where the one before left the bar; at the ends it holds.
    for taste in ("End", "ArrowRight", "PageDown", "ArrowDown", "ArrowLeft", "ArrowUp",
                  "PageUp", "ArrowDown", "ArrowRight", "PageDown", "Home", "ArrowLeft",
                  "ArrowUp", "PageUp", "PageDown", "ArrowDown"):
        s.tasten(taste)
        warten_bis(lambda: s.wert() == s.modell.position or s.wert(),
                   f"{taste} to {s.modell.position}")
    s.zeigt("the bar's keys")

    # Arrows move the choice and wrap round at both ends; each block loads its value.
    s.fokus_auf("adressen:0")
    s.fokus_auf("bloecke:0")
    for taste, block in (("ArrowUp", 3), ("ArrowDown", 0), ("ArrowRight", 1), ("ArrowLeft", 0)):
        s.seite.taste(taste)
        s.modell.block = block
        s.zeigt(f"{taste} chooses block {block + 1}")
    s.fokus_auf("adressen:0", modifiers=SHIFT)
    s.fokus_auf("ScrollBar1", modifiers=SHIFT)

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

    s.tippen(s.rechts_pfeil())
    s.modell.schieben(1)
    s.zeigt("a click on the right arrow")

    # A wheel notch is one step, towards the user a step up.
    for delta, schritt in ((100, 1), (100, 1), (-100, -1)):
        s.seite.rad(*s.leiste(b / 2), delta)
        s.modell.schieben(schritt)
        warten_bis(lambda: s.wert() == s.modell.position or s.wert(), f"wheel {delta}")
    s.zeigt("the wheel")

    halten(s)

    # The thumb dragged halfway shows the values it passes while it is held.
    s.seite.druecken(*s.griff_mitte(s.modell.position))
    s.seite.maus("mouseMoved", *s.leiste(b / 2))
    warten_bis(lambda: 100 < s.wert() < 155 or s.wert(), "a middle value while dragging")
    s.seite.maus("mouseMoved", *s.leiste(b + 20))
    s.modell.setzen(255)
    s.zeigt("the thumb dragged past the right end, still held")
    s.seite.loslassen(*s.leiste(b + 20))
    s.zeigt("the thumb let go")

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
    # the pointer in its own pixels.
    s.seite.befehl("Emulation.setTouchEmulationEnabled", enabled=True)
    s.seite.befehl("Emulation.setDeviceMetricsOverride", width=500, height=400,
                   deviceScaleFactor=1, mobile=False, screenWidth=500, screenHeight=400)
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


def halten(s):
    """A held arrow steps once, then again after the first delay and at each repeat while it
    is held and the pointer is on it; a held trough steps until the thumb reaches the
    pointer."""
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


FAELLE = {f.__name__: f for f in (start, tastatur, maus, beruehrung, schliessen)}


def main():
    fall, seite = sys.argv[1:3]
    url = pathlib.Path(seite).resolve().as_uri()
    with Chromium() as browser:
        FAELLE[fall](Sitzung(browser.seite(), url))
    print(f"{fall}: passed")


if __name__ == "__main__":
    main()
