#!/usr/bin/python3
"""The page where a classroom puts it, in headless Chromium: the browser's zoom, a projector's
screen and its full screen, phones and tablets both ways round with a finger, high contrast
(forced colours) and print to PDF with the browser's default settings, each rendered and looked
at as a user sees it.

Usage: test_klasse.py CASE SEITE.html
CASE is one of the functions in FAELLE below."""

import base64
import functools
import http.server
import json
import math
import pathlib
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image

import seite_geometrie as g
from cdp import Chromium, warten_bis
from test_seite import Modell, Sitzung, pruefen

# The zooms a teacher or a low-vision learner sets, each for a host of its own: the browser
# keeps a zoom for each host. Chromium's zoom levels are steps of 20 %.
ZOOMS = {"127.0.0.1": 1, "127.0.0.2": 2, "127.0.0.3": 4}

# Phones and tablets, both ways round, in CSS pixels: a fit that looks at the width alone cuts
# the form off on the short and wide one.
GERAETE = {"phone upright": (390, 844, 3), "phone sideways": (844, 390, 3),
           "tablet upright": (768, 1024, 2), "tablet sideways": (1024, 768, 2)}

PROJEKTOR = (1920, 1080)

# Paper in inches, as the print dialogue offers it.
PAPIER = {"A4": (8.27, 11.69), "Letter": (8.5, 11)}

FORM = "document.querySelector('#programm > .form')"
ORT = ("(() => {{ const r = {}.getBoundingClientRect(); "
       "return [r.left, r.top, r.width, r.height]; }})()")


def url_von(seite_datei):
    return pathlib.Path(seite_datei).resolve().as_uri()


def lampen_mitte(panel, p):
    """The middle of bit p's marker in the form's pixels."""
    links, oben = g.PANELS[panel][:2]
    return links + g.spalte(p) + g.LAMPE // 2, oben + g.LAMPEN_OBEN + g.LAMPE // 2


class Server:
    """The build folder served over HTTP on each of the loopback addresses of ZOOMS."""

    def __init__(self, ordner):
        behandler = functools.partial(Leise, directory=ordner)
        self.server = [http.server.ThreadingHTTPServer((host, 0), behandler) for host in ZOOMS]
        for server in self.server:
            threading.Thread(target=server.serve_forever, daemon=True).start()

    def url(self, host, datei):
        server = self.server[list(ZOOMS).index(host)]
        return f"http://{host}:{server.server_address[1]}/{datei}"


class Leise(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def zoom_stufen():
    """Chromium's preferences with ZOOMS for their hosts."""
    return {"partition": {"per_host_zoom_levels": {"x": {
        host: {"zoom_level": math.log(zoom) / math.log(1.2), "last_modified": "13390000000000000"}
        for host, zoom in ZOOMS.items()}}}}


def zoom(browser, seite_datei):
    """At the browser's zoom of 100, 200 and 400 % the form keeps its own size in CSS pixels,
    so that on the screen a marker and a label are 2 and 4 times as large; the page scrolls.
    """
    server = Server(str(pathlib.Path(seite_datei).parent))
    seite = browser.seite()
    for host, faktor in ZOOMS.items():
        seite.laden(server.url(host, pathlib.Path(seite_datei).name))
        pruefen(seite.auswerten("devicePixelRatio") == faktor, f"zoom {faktor} at {host}")
        links, oben, breite, hoehe = seite.auswerten(ORT.format(FORM))
        pruefen((breite, hoehe) == g.FORM_GROESSE, f"at zoom {faktor} the form is {breite} x "
                f"{hoehe} CSS pixels")
        etikett = seite.auswerten("[...document.querySelectorAll('.grafik')].find((e) => "
                                  "e.textContent == '1. Block Dezimal:')"
                                  ".getBoundingClientRect().height * devicePixelRatio")
        pruefen(etikett in (13 * faktor, 14 * faktor), f"at zoom {faktor} a label is "
                f"{etikett} pixels high on the screen")
        # The screenshot is in the screen's pixels: the first marker's white inside, between
        # its black outline, is 13 times the zoom wide.
        bild = seite.bild()
        bild.save(f"{tempfile.gettempdir()}/subnetzmaske-zoom-{faktor}.png")
        x, y = (round((ecke + v) * faktor)
                for ecke, v in zip((links, oben), lampen_mitte("ip_adresse", 1)))
        zeile = [bild.getpixel((i, y)) for i in range(x - 10 * faktor, x + 10 * faktor)]
        weiss = sum(g.nahe(f, g.WEISS) for f in zeile)
        pruefen(abs(weiss - 13 * faktor) <= 1, f"at zoom {faktor} the marker at {x}, {y} is "
                f"{weiss} white pixels wide on the screen")
        if faktor > 1:
            pruefen(seite.auswerten("document.documentElement.scrollWidth > innerWidth"),
                    f"at zoom {faktor} the page scrolls")


def bildschirme(browser, seite_datei):
    """A projector's screen: the form centred at its own size in the window, filling the
    screen in proportion in full screen. Phones and tablets, both ways round: the whole form
    in the viewport without scrolling, pinch zoom allowed, a finger's drag and taps working."""
    s = Sitzung(browser.seite(), url_von(seite_datei))
    fenster = browser.befehl("Browser.getWindowForTarget", targetId=s.seite.ziel)["windowId"]
    browser.befehl("Browser.setWindowBounds", windowId=fenster,
                   bounds={"left": 0, "top": 0, "width": PROJEKTOR[0], "height": PROJEKTOR[1]})
    warten_bis(lambda: s.seite.auswerten("innerWidth") == PROJEKTOR[0] or "no resize",
               "the window as wide as the screen")
    breite, hoehe = s.seite.auswerten("[innerWidth, innerHeight]")
    mittig = [(breite - 769) // 2, (hoehe - 587) // 2, 769, 587]
    warten_bis(lambda: (ort := s.seite.auswerten(ORT.format(FORM))) == mittig or ort,
               f"the form centred in a window of {breite} x {hoehe}")
    s.modell = Modell()
    s.zeigt("the form centred")

    browser.befehl("Browser.setWindowBounds", windowId=fenster,
                   bounds={"windowState": "fullscreen"})
    faktor = min(PROJEKTOR[0] / 769, PROJEKTOR[1] / 587)
    gefuellt = [(PROJEKTOR[0] - 769 * faktor) / 2, 0, 769 * faktor, 587 * faktor]
    warten_bis(lambda: g.abstand(ort := s.seite.auswerten(ORT.format(FORM)), gefuellt) < 2 or ort,
               f"the form fills the screen: {gefuellt}")
    s.seite.bild().save(f"{tempfile.gettempdir()}/subnetzmaske-vollbild.png")
    browser.befehl("Browser.setWindowBounds", windowId=fenster, bounds={"windowState": "normal"})

    s.seite.befehl("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    for name, (breite, hoehe, dichte) in GERAETE.items():
        s.seite.befehl("Emulation.setDeviceMetricsOverride", width=breite, height=hoehe,
                       deviceScaleFactor=dichte, mobile=True, screenWidth=breite,
                       screenHeight=hoehe)
        s.seite.laden(url_von(seite_datei))
        geraet_pruefen(s, name, breite, hoehe)


def geraet_pruefen(s, name, breite, hoehe):
    seite = s.seite
    links, oben, b, h = seite.auswerten(ORT.format(FORM))
    pruefen(links >= 0 and oben >= 0 and links + b <= breite + 0.5 and oben + h <= hoehe + 0.5
            and (b == 769 or max(b - breite, h - hoehe) > -1),
            f"{name}: the form at {links}, {oben}, {b} x {h} in a viewport of {breite} x {hoehe}: "
            f"neither whole at its own size nor filling it")
    pruefen(seite.auswerten("document.documentElement.scrollWidth <= innerWidth && "
                            "document.documentElement.scrollHeight <= innerHeight"),
            f"{name}: the page scrolls")
    seite.bild().save(f"{tempfile.gettempdir()}/subnetzmaske-{name.replace(' ', '-')}.png")
    s.modell = Modell()
    s.orte = json.loads(seite.auswerten(
        "JSON.stringify(Object.fromEntries([...document.querySelectorAll('[data-name]')]"
        ".map((e) => { const r = e.getBoundingClientRect();"
        " return [e.dataset.name, [r.left, r.top, r.width, r.height]]; })))"))
    faktor = b / 769
    # The thumb by finger to the middle, a tap on each arrow, a tap on the second block.
    x, y, bb, hh = s.ort("ScrollBar1")
    griff = x + (g.griff_links(0) + g.LEISTE[3] / 2) * faktor, y + hh / 2
    s.ziehen(griff, (x + bb / 2, griff[1]), "touch")
    warten_bis(lambda: 100 < s.wert() < 155 or s.wert(), f"{name}: the thumb dragged")
    s.modell.setzen(s.wert())
    s.tippen((x + bb - hh / 2, y + hh / 2), "touch")
    s.tippen((x + bb - hh / 2, y + hh / 2), "touch")
    s.tippen((x + hh / 2, y + hh / 2), "touch")
    s.modell.schieben(1)
    warten_bis(lambda: s.wert() == s.modell.position or s.wert(), f"{name}: taps on the arrows")
    s.block_waehlen(1, "touch")
    warten_bis(lambda: s.zustand()["bloecke"] == 1 or s.zustand(), f"{name}: the block tapped")
    # A pinch spread (as a touchpad gives it; the protocol's synthetic fingers do not reach
    # the compositor headless): the browser zooms in, the page lets it.
    seite.befehl("Input.synthesizePinchGesture", x=breite / 2, y=hoehe / 2, scaleFactor=2,
                 gestureSourceType="mouse")
    warten_bis(lambda: (z := seite.auswerten("visualViewport.scale")) > 1.5 or z,
               f"{name}: pinch zoom")


# A finger's targets, each as the element a tap on it lands on, with its size in CSS pixels,
# and whether a tap at its middle lands there: the buttons, the radio items (their rows: the
# label takes the tap), the bar's arrows and thumb.
ZIELE = """(() => {
  const ziele = {};
  for (const k of document.querySelectorAll('.form .knopf')) ziele[k.dataset.name] = k;
  for (const z of document.querySelectorAll('.form .zeile')) ziele[z.textContent.trim()] = z;
  for (const teil of document.querySelectorAll('[data-name=ScrollBar1] :is(.pfeil, .griff)'))
    ziele[teil.className] = teil;
  return Object.fromEntries(Object.entries(ziele).map(([name, ziel]) => {
    const r = ziel.getBoundingClientRect();
    const e = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return [name, [r.width, r.height, !!e && ziel.contains(e)]];
  }));
})()"""
# The targets drawn at 24 x 24 CSS pixels or more at any scale a tablet shows the form at; the
# others are drawn at their size in the form's pixels, which its geometry fixes (README:
# "Targets for a finger"): the bar 17 high, the rows of "Blöcke" 16 apart. Around the bar a
# finger's or a pen's press reaches 3.5 pixels further (neben_der_leiste).
GROSS_GENUG = {"Button1", "Button2", "IP-Adresse", "Subnetzmaske"}  # Reset, schließen
KLEIN = {"pfeil links": (17, 17), "pfeil rechts": (17, 17), "griff": (17, 17),
         **{f"{b}. Block": (201, 16) for b in range(1, 5)}}


def ziele(browser, seite_datei):
    """On a tablet, in Chromium's touch emulation at 1024 x 768 and 768 x 1024: the form fills
    the screen sideways larger than its own size and upright at it; the buttons and the items
    of "IP-Adresse" take a finger's tap over 24 x 24 CSS pixels or more, the bar's arrows and
    thumb and the items of "Blöcke" over their size in the form's pixels at that scale, and a
    finger's or a pen's press beside the bar reaches it."""
    s = Sitzung(browser.seite(), url_von(seite_datei))
    s.seite.befehl("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    for breite, hoehe, mindestens in ((1024, 768, 1.3), (768, 1024, 0.99)):
        s.seite.befehl("Emulation.setDeviceMetricsOverride", width=breite, height=hoehe,
                       deviceScaleFactor=2, mobile=True, screenWidth=breite, screenHeight=hoehe)
        s.seite.laden(url_von(seite_datei))
        faktor = s.seite.auswerten(ORT.format(FORM))[2] / 769
        pruefen(mindestens <= faktor <= mindestens + 0.02,
                f"at {breite} x {hoehe} the form at {faktor:.3f} times its size")
        gemessen = s.seite.auswerten(ZIELE)
        pruefen(set(gemessen) == GROSS_GENUG | set(KLEIN), f"the targets {sorted(gemessen)}")
        for name, (b, h, getroffen) in gemessen.items():
            pruefen(getroffen, f"at {breite} x {hoehe}: a tap on the middle of {name} misses it")
            if name in GROSS_GENUG:
                pruefen(min(b, h) >= 24, f"at {breite} x {hoehe}: {name} takes taps over {b} x "
                        f"{h} CSS pixels")
            else:
                soll = [z * faktor for z in KLEIN[name]]
                pruefen(all(abs(z - w) < 0.5 for z, w in zip((b, h), soll)),
                        f"at {breite} x {hoehe}: {name} takes taps over {b} x {h}, not {soll}")
        print(f"{breite} x {hoehe}, the form at {faktor:.3f} times its size: {gemessen}")
        neben_der_leiste(s, faktor, f"at {breite} x {hoehe}")


# The right arrow's middle, left edge, width and height in the viewport.
RECHTER_PFEIL = """(() => { const r = document.querySelector('[data-name=ScrollBar1] .pfeil.rechts')
  .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2, r.width]; })()"""


def neben_der_leiste(s, faktor, was):
    """A pen's press 3 of the form's pixels above, below and right of the bar's right arrow,
    beside what is drawn, steps the bar as a press on the arrow does, up to where a finger's
    24 pixels reach; a mouse keeps to what is drawn, and a pen's press further off is beside
    it."""
    x, y, seite = s.seite.auswerten(RECHTER_PFEIL)
    rand = seite / 2 + 3 * faktor
    weit = seite / 2 + 5 * faktor
    for punkt, zeiger, schritt in (((x, y - rand), "pen", 1), ((x, y + rand), "pen", 1),
                                   ((x + rand, y), "pen", 1), ((x, y - rand), "mouse", 0),
                                   ((x, y - weit), "pen", 0)):
        vorher = s.wert()
        s.seite.klicken(*punkt, zeiger=zeiger)
        time.sleep(0.3)
        pruefen(s.wert() == vorher + schritt, f"{was}: a {zeiger}'s press at {punkt} beside "
                f"the arrow at {x}, {y} took the bar from {vorher} to {s.wert()}")


def bild_aus_pdf(pdf, ordner, name):
    """The PDF's pages rendered at 96 dots per inch, as poppler draws them."""
    pfad = pathlib.Path(ordner) / f"{name}.pdf"
    pfad.write_bytes(pdf)
    subprocess.run(["pdftoppm", "-r", "96", "-png", str(pfad), str(pfad.with_suffix(""))],
                   check=True)
    return sorted(pathlib.Path(ordner).glob(f"{name}-*.png"))


def form_im_bild(bild):
    """Where the form stands in a picture of a white page: the box of what is not white."""
    maske = bild.convert("L").point(lambda v: 255 if v < 250 else 0)
    return maske.getbbox()


def ausdruck_pruefen(bild, panels, knoepfe, gewaehlt, was):
    """Markers red or white by their bits, the chosen radio items dotted and the others not,
    every digit inked, in a picture of the form as printed."""
    links, oben, rechts, unten = form_im_bild(bild)
    faktor = (rechts - links) / 769
    pruefen(abs((unten - oben) / faktor - 587) < 3, f"{was}: the form is cut: {rechts - links} x "
            f"{unten - oben}")

    def farbe(x, y):
        return bild.getpixel((round(links + x * faktor), round(oben + y * faktor)))[:3]

    fehler = []
    for panel, werte in panels.items():
        for p, bit in enumerate(g.bits(werte), start=1):
            f = farbe(*lampen_mitte(panel, p))
            if not g.nahe(f, g.ROT if bit else g.WEISS, 40):
                fehler.append(f"{panel} marker {p} is {f}")
            ziffer = [farbe(g.PANELS[panel][0] + g.spalte(p) + dx, g.PANELS[panel][1] + dy)
                      for dx in range(3, 14) for dy in range(20, 45)]
            if not any(g.tinte(f) for f in ziffer):
                fehler.append(f"{panel} digit {p} has no ink")
    for gruppe, mitten in knoepfe.items():
        for i, (x, y) in enumerate(mitten):
            f = farbe(x, y)
            if g.tinte(f) != (i == gewaehlt[gruppe]):
                fehler.append(f"{gruppe} item {i} is {f} in its middle")
    pruefen(not fehler, f"{was}: " + "; ".join(fehler[:12]))


def druck(browser, seite_datei):
    """Printed with the browser's default settings (no background graphics) on A4 and Letter,
    upright and sideways: one page each, the markers red and white, the chosen items dotted and
    the digits as on the screen."""
    s = Sitzung(browser.seite(), url_von(seite_datei))
    s.tasten("End", "ArrowLeft", "ArrowLeft")
    s.naechster_block()
    s.modell.setzen(9)
    s.tasten("Home", *["ArrowRight"] * 9)
    s.zeigt("253.9.0.0")
    knoepfe = s.seite.auswerten(g.KNOPF_MITTEN)
    with tempfile.TemporaryDirectory() as ordner:
        for papier, (breite, hoehe) in PAPIER.items():
            for quer in (False, True):
                was = f"{papier} {('upright', 'sideways')[quer]}"
                pdf = base64.b64decode(s.seite.befehl(
                    "Page.printToPDF", paperWidth=breite, paperHeight=hoehe,
                    landscape=quer)["data"])
                seiten = bild_aus_pdf(pdf, ordner, was.replace(" ", "-"))
                pruefen(len(seiten) == 1, f"{was}: {len(seiten)} pages")
                bild = Image.open(seiten[0]).convert("RGB")
                bild.save(f"{tempfile.gettempdir()}/subnetzmaske-druck-{papier}-{int(quer)}.png")
                ausdruck_pruefen(bild, s.modell.panels(), knoepfe,
                                 {"adressen": 0, "bloecke": 1}, was)


def kontrast(browser, seite_datei):
    """In high contrast (forced colours, as Windows' contrast themes give them): a red marker
    unlike a white one, the chosen radio items, the arrows' directions and the focus seen."""
    s = Sitzung(browser.seite(), url_von(seite_datei))
    s.seite.befehl("Emulation.setEmulatedMedia",
                   features=[{"name": "forced-colors", "value": "active"}])
    pruefen(s.seite.auswerten("matchMedia('(forced-colors: active)').matches"), "forced colours")
    s.tasten("End", "ArrowLeft", "ArrowLeft")
    warten_bis(lambda: s.wert() == 253 or s.wert(), "253")
    knoepfe = s.seite.auswerten(g.KNOPF_MITTEN)
    ursprung = [round(z) for z in s.seite.auswerten(g.FORM_ORT)[:2]]
    for fokus in (True, False):
        if not fokus:
            s.fokus_auf("adressen:0")
        bild = s.seite.bild()
        bild.save(f"{tempfile.gettempdir()}/subnetzmaske-kontrast-{int(fokus)}.png")
        fehler = g.kontrast_abweichungen(bild, ursprung, (253, 0, 0, 0), knoepfe,
                                         {"adressen": 0, "bloecke": 0}, 253, fokus)
        pruefen(not fehler, "in high contrast: " + "; ".join(fehler))


FAELLE = {"zoom": zoom, "bildschirme": bildschirme, "kontrast": kontrast, "druck": druck,
          "ziele": ziele}


def main():
    fall, seite = sys.argv[1:3]
    # The zooms for their hosts; else a projector's screen.
    if fall == "zoom":
        browser = Chromium(einstellungen=zoom_stufen())
    else:
        browser = Chromium(argumente=["--screen-info={%dx%d}" % PROJEKTOR])
    with browser:
        FAELLE[fall](browser, seite)
    print(f"{fall}: passed")


if __name__ == "__main__":
    main()
