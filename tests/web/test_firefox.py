#!/usr/bin/python3
"""The page in Firefox ESR, in a window of its own with a fresh profile and its accessibility
on, driven over WebDriver BiDi. First a Firefox with a low-vision learner's settings: its form
enlarged, and every control in reach; then one in high contrast (forced colours). Then it loads
the page from a server whose policy blocks its scripts; loads the page from its file, waits for
the program's form, checks a screenshot of the form as it opens, types on the focused scroll bar
with real key events and checks the fields and a screenshot again; turns the wheel over the bar,
by BiDi's wheel (in pixels) and as a mouse's wheel turns it through the X server (in lines);
sets the bar's value on the AT-SPI bus as a screen reader does; presses beside its controls
by mouse and finger, the focus staying on the bar; and prints the page.

Usage (inside tests/support/mit-bus.sh and an X server): test_firefox.py PAGE.html SCREENSHOT.png"""

import base64
import io
import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import websocket
from PIL import Image

import seite_geometrie as g
from test_kein_start import hinweis_pruefen, server
from test_klasse import PAPIER, ausdruck_pruefen, bild_aus_pdf
from test_seite import DANEBEN

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_sitzung import Atspi, in_der_seite  # noqa: E402
from test_zugang import bus_pruefen  # noqa: E402

GEDULD = 30  # seconds Firefox may take to start, to answer or to show something

# Big enough for the form at zoom 1, so that the page does not scale it down.
VIEWPORT = {"width": 800, "height": 640}

# Beside what Firefox sets itself for remote control: no first-run pages, no telemetry, no
# updates, nothing fetched from Mozilla's servers.
EINSTELLUNGEN = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.aboutwelcome.enabled": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
}

# WebDriver's key values.
TASTEN = {"Tab": "\ue004", "End": "\ue010", "Home": "\ue011", "ArrowLeft": "\ue012",
          "ArrowRight": "\ue014"}


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


class Firefox:
    """The browser process, its profile and a BiDi session on its one tab; all gone when the
    `with` block ends, however it ends."""

    def __init__(self, einstellungen=None, kopflos=False, adresse="about:blank"):
        """`adresse` is the page it opens with, as a learner's double click on a file opens it:
        the page, not the address bar, has the keyboard focus then."""
        self.einstellungen = {**EINSTELLUNGEN, **(einstellungen or {})}
        self.kopflos = kopflos
        self.adresse = adresse
        self.ordner = tempfile.mkdtemp(prefix="subnetzmaske-firefox-")
        self.protokoll = os.path.join(self.ordner, "firefox.log")
        self.prozess = None
        self.ws = None
        self.nummer = 0
        self.tab = None

    def __enter__(self):
        try:
            self._starten()
        except BaseException:
            self.beenden()
            raise
        return self

    def __exit__(self, *_):
        self.beenden()

    def _starten(self):
        profil = os.path.join(self.ordner, "profil")
        os.mkdir(profil)
        with open(os.path.join(profil, "user.js"), "w", encoding="utf-8") as datei:
            for name, wert in self.einstellungen.items():
                datei.write(f"user_pref({json.dumps(name)}, {json.dumps(wert)});\n")
        with open(self.protokoll, "wb") as protokoll:
            # A process group of its own: the content processes end with it.
            self.prozess = subprocess.Popen(
                ["firefox-esr", "--no-remote", "--profile", profil, "--remote-debugging-port=0",
                 *(["--headless"] if self.kopflos else []), self.adresse],
                env=self._umgebung(), stdin=subprocess.DEVNULL, stdout=protokoll,
                stderr=protokoll, start_new_session=True)
        adresse = self._adresse_abwarten()
        self.ws = websocket.create_connection(f"{adresse}/session", suppress_origin=True,
                                              timeout=GEDULD)
        self.befehl("session.new", capabilities={})
        self.tab = self.befehl("browsingContext.getTree")["contexts"][0]["context"]

    def _umgebung(self):
        """A window's Firefox on the accessibility bus, where the tests read it; a headless one,
        which the benchmark times, as a learner's browser runs without a screen reader."""
        return None if self.kopflos else dict(os.environ, GNOME_ACCESSIBILITY="1")

    def _adresse_abwarten(self):
        """The WebSocket address Firefox says it listens on."""
        ende = time.monotonic() + GEDULD
        while time.monotonic() < ende:
            gefunden = re.search(r"WebDriver BiDi listening on (ws://\S+)", self.ausgabe())
            if gefunden:
                return gefunden.group(1)
            if self.prozess.poll() is not None:
                raise AssertionError(f"Firefox ended with {self.prozess.returncode}: "
                                     f"{self.ausgabe()[-2000:]}")
            time.sleep(0.05)
        raise AssertionError(f"Firefox did not listen within {GEDULD} s: {self.ausgabe()[-2000:]}")

    def ausgabe(self):
        """What Firefox printed, for a failure's report."""
        return pathlib.Path(self.protokoll).read_text(encoding="utf-8", errors="replace")

    # The profile is thrown away: the browser need not shut down in order, which takes it
    # seconds on a loaded machine.
    def beenden(self):
        if self.ws is not None:
            self.ws.close()
        if self.prozess is not None and self.prozess.poll() is None:
            os.killpg(self.prozess.pid, signal.SIGKILL)
            self.prozess.wait()
        shutil.rmtree(self.ordner, ignore_errors=True)

    def befehl(self, methode, **parameter):
        """Sends a command and returns its result."""
        self.nummer += 1
        self.ws.send(json.dumps({"id": self.nummer, "method": methode, "params": parameter}))
        while True:
            antwort = json.loads(self.ws.recv())
            if antwort.get("id") == self.nummer:
                if antwort["type"] == "error":
                    raise AssertionError(f"{methode}: {antwort['error']}: {antwort['message']}")
                return antwort["result"]

    def auswerten(self, ausdruck):
        """The value of a JavaScript expression in the page (a promise's, once it settles)."""
        antwort = self.befehl("script.evaluate", expression=f"(async () => JSON.stringify("
                              f"await ({ausdruck})))()", target={"context": self.tab},
                              awaitPromise=True)
        if antwort["type"] == "exception":
            raise AssertionError(f"{ausdruck}: {antwort['exceptionDetails']['text']}")
        return json.loads(antwort["result"]["value"])

    def tasten(self, *namen):
        """Presses and releases each key, as the system hands keys to the browser."""
        aktionen = [{"type": art, "value": TASTEN[name]}
                    for name in namen for art in ("keyDown", "keyUp")]
        self.befehl("input.performActions", context=self.tab,
                    actions=[{"type": "key", "id": "tastatur", "actions": aktionen}])

    def bild(self):
        daten = self.befehl("browsingContext.captureScreenshot", context=self.tab)["data"]
        return Image.open(io.BytesIO(base64.b64decode(daten))).convert("RGB")


# Resolves once the program has shown its form, or fails after GEDULD.
FORM_ABWARTEN = f"""new Promise((fertig, fehler) => {{
  const ende = performance.now() + {GEDULD * 1000};
  const sehen = () => {g.FORM_GEZEIGT} ? fertig(true)
    : performance.now() > ende ? fehler(new Error("no form")) : requestAnimationFrame(sehen);
  sehen();
}})"""


# The middle of the scroll bar in the viewport, and the viewport's place on the screen.
LEISTE = """(() => { const r = document.querySelector("[data-name=ScrollBar1]")
  .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()"""
# Every wheel event's deltaMode, as the page gets it.
RAEDER_ZAEHLEN = """(() => { window.raeder = [];
  addEventListener("wheel", (e) => raeder.push(e.deltaMode), true); return true; })()"""


def drehen(fx, ursprung, foto, stand):
    """Notches of BiDi's wheel, which Firefox gives in pixels, and of a mouse's wheel through
    the X server, which it gives in lines: each is one step, from the bar at `stand`."""
    x, y = fx.auswerten(LEISTE)
    fx.auswerten(RAEDER_ZAEHLEN)
    for delta in (-100, -100, 100):
        fx.befehl("input.performActions", context=fx.tab, actions=[{
            "type": "wheel", "id": "rad", "actions": [
                {"type": "scroll", "x": round(x), "y": round(y), "deltaX": 0, "deltaY": delta}]}])
        stand += 1 if delta > 0 else -1
        felder_abwarten(fx, stand, f"a BiDi wheel notch of {delta}")
    links, oben = fx.auswerten("[mozInnerScreenX, mozInnerScreenY]")
    subprocess.run(["xdotool", "mousemove", str(round(links + x)), str(round(oben + y))],
                   check=True)
    # Button 5 turns towards the user, a step up; 4 away from them.
    for knopf in ("4", "4", "5"):
        subprocess.run(["xdotool", "click", knopf], check=True)
        stand += 1 if knopf == "5" else -1
        felder_abwarten(fx, stand, f"a notch of the mouse's wheel (button {knopf})")
    modi = fx.auswerten("raeder")
    pruefen(modi == [0, 0, 0, 1, 1, 1], f"the wheel's delta modes {modi}")
    g.bild_abwarten(fx.bild, ursprung, g.panel_werte((stand, 0, 0, 0)), stand, foto, GEDULD)


def felder_abwarten(fx, wert, was):
    erwartet = g.feld_texte(g.panel_werte((wert, 0, 0, 0)))
    ende = time.monotonic() + GEDULD
    while (felder := fx.auswerten(g.FELDER)) != erwartet:
        pruefen(time.monotonic() < ende, f"fields after {was}: {felder}, expected {wert}")
        time.sleep(0.05)


def vom_bus_setzen(fx, ursprung, foto, wert):
    """A screen reader sets the bar's value on the AT-SPI bus; the bar and the panels
    follow."""
    regler, = in_der_seite(fx.prozess.pid, Atspi.Role.SLIDER)
    pruefen(Atspi.Value.set_current_value(regler, float(wert)), f"{wert} set on the bus")
    felder_abwarten(fx, wert, f"{wert} set by a screen reader")
    g.bild_abwarten(fx.bild, ursprung, g.panel_werte((wert, 0, 0, 0)), wert, foto, GEDULD)


# A learner's settings for low vision: the screen at twice the pixels (which Firefox reports as
# it reports its zoom: the viewport and the screen half as many CSS pixels) and texts of at
# least 18 pixels.
SEHHILFE = {"layout.css.devPixelsPerPx": "2", "font.minimum-size.x-western": 18}

# What of the form a minimum font size could hide: a text running out of its element (a label
# under a field, a button's caption cut) and the last radio item outside its box or covered.
VERDECKT = """(() => {
  const fehler = [];
  for (const e of document.querySelectorAll('.form .grafik, .form .knopf, .form .zeile span')) {
    if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
      fehler.push(`${e.textContent} runs out of its place`);
  }
  const knopf = document.querySelector('[data-name=bloecke] input[data-index="3"]');
  const r = knopf.getBoundingClientRect();
  const box = knopf.closest('[data-name]').getBoundingClientRect();
  if (r.bottom > box.bottom || r.right > box.right) fehler.push('4. Block outside its box');
  scrollTo(r.left + scrollX - 10, r.top + scrollY - 10);
  const k = knopf.getBoundingClientRect();
  if (document.elementFromPoint(k.left + k.width / 2, k.top + k.height / 2) !== knopf)
    fehler.push('4. Block covered');
  return fehler;
})()"""


def sehhilfe(seite):
    """Firefox at twice the pixels and with texts of at least 18 pixels: the form not fitted
    to the smaller viewport but enlarged as a whole until its texts (11 pixels) are 18, so that
    every text stays in its place and every control can be reached."""
    with Firefox(SEHHILFE) as fx:
        laden(fx, seite, viewport=False)
        pruefen(fx.auswerten("devicePixelRatio") == 2, "two pixels per CSS pixel")
        breite, hoehe = fx.auswerten(g.FORM_ORT)[2:]
        # Firefox 140 rounds a zoom up to 64ths (18/11 becomes 105/64), later ones do not.
        faktoren = [breite / g.FORM_GROESSE[0], hoehe / g.FORM_GROESSE[1]]
        pruefen(all(18 / 11 - 0.002 < f < 18 / 11 + 1 / 64 for f in faktoren),
                f"the form is {breite} x {hoehe}, not enlarged by 18/11, in a viewport of "
                f"{fx.auswerten('[innerWidth, innerHeight]')}")
        fehler = fx.auswerten(VERDECKT)
        pruefen(not fehler, "with texts of at least 18 pixels: " + "; ".join(fehler))


def laden(fx, seite, viewport=True):
    if viewport:
        fx.befehl("browsingContext.setViewport", context=fx.tab, viewport=VIEWPORT,
                  devicePixelRatio=1)
    fx.befehl("browsingContext.navigate", context=fx.tab,
              url=pathlib.Path(seite).resolve().as_uri(), wait="complete")
    fx.auswerten(FORM_ABWARTEN)


def kontrast(seite, foto):
    """Firefox told to use the system's colours for every page (forced colours): a red marker
    unlike a white one, the chosen radio items, the arrows' directions and the bar's focus."""
    with Firefox({"browser.display.document_color_use": 2}) as fx:
        # A window of its own, which has the focus: the page's focus shows only in a focused
        # window.
        fx.tab = fx.befehl("browsingContext.create", type="window")["context"]
        laden(fx, seite)
        pruefen(fx.auswerten("matchMedia('(forced-colors: active)').matches"), "forced colours")
        fx.tasten("End", "ArrowLeft", "ArrowLeft")
        knoepfe = fx.auswerten(g.KNOPF_MITTEN)
        ursprung = [round(z) for z in fx.auswerten(g.FORM_ORT)[:2]]
        for fokus in (True, False):
            if not fokus:
                fx.tasten("Tab")
            bild = fx.bild()
            bild.save(foto.replace(".png", f"-kontrast-{int(fokus)}.png"))
            fehler = g.kontrast_abweichungen(bild, ursprung, (253, 0, 0, 0), knoepfe,
                                             {"adressen": 0, "bloecke": 0}, 253, fokus)
            pruefen(not fehler, "in high contrast: " + "; ".join(fehler))


def drucken(fx, foto):
    """Printed with Firefox's default settings (no backgrounds) on A4 and Letter, upright and
    sideways: one page each, as the screen shows the form."""
    knoepfe = fx.auswerten(g.KNOPF_MITTEN)
    with tempfile.TemporaryDirectory() as ordner:
        for papier, (breite, hoehe) in PAPIER.items():
            for lage in ("portrait", "landscape"):
                was = f"{papier}-{lage}"
                pdf = base64.b64decode(fx.befehl(
                    "browsingContext.print", context=fx.tab, orientation=lage,
                    page={"width": breite * 2.54, "height": hoehe * 2.54})["data"])
                seiten = bild_aus_pdf(pdf, ordner, was)
                pruefen(len(seiten) == 1, f"{was}: {len(seiten)} pages")
                bild = Image.open(seiten[0]).convert("RGB")
                bild.save(foto.replace(".png", f"-{was}.png"))
                ausdruck_pruefen(bild, g.panel_werte((253, 0, 0, 0)), knoepfe,
                                 {"adressen": 0, "bloecke": 0}, was)


def daneben(fx, stand):
    """A click and a finger's touch on each part of the form that is not a control leave the
    keyboard focus on the bar: the next Right steps it, from `stand`. (Firefox's WebDriver has
    no pen.)"""
    x0, y0 = fx.auswerten(g.FORM_ORT)[:2]
    for was, (x, y) in fx.auswerten(DANEBEN).items():
        for zeiger in ("mouse", "touch"):
            fx.befehl("input.performActions", context=fx.tab, actions=[{
                "type": "pointer", "id": zeiger, "parameters": {"pointerType": zeiger},
                "actions": [{"type": "pointerMove", "x": round(x0 + x), "y": round(y0 + y)},
                            {"type": "pointerDown", "button": 0},
                            {"type": "pointerUp", "button": 0}]}])
            fx.befehl("input.releaseActions", context=fx.tab)
            fx.tasten("ArrowRight")
            stand += 1
            felder_abwarten(fx, stand, f"Right after a {zeiger}'s press on the {was}")
    return stand


def main():
    seite, foto = sys.argv[1:3]
    sehhilfe(seite)
    kontrast(seite, foto)
    with Firefox() as fx:
        fx.befehl("browsingContext.setViewport", context=fx.tab, viewport=VIEWPORT,
                  devicePixelRatio=1)
        with server(seite, "default-src 'self'") as url:
            fx.befehl("browsingContext.navigate", context=fx.tab, url=url, wait="complete")
            hinweis_pruefen(fx.auswerten, fx.bild, "scripts blocked")
        laden(fx, seite, viewport=False)
        links, oben, breite, hoehe = fx.auswerten(g.FORM_ORT)
        pruefen((breite, hoehe) == g.FORM_GROESSE, f"the form is {breite} x {hoehe}")
        ursprung = (round(links), round(oben))
        pruefen(fx.auswerten(g.FOKUS) == g.FOKUS_AUF_LEISTE,
                f"focus at start on {fx.auswerten(g.FOKUS)}")
        bus_pruefen(fx.prozess.pid)
        g.bild_abwarten(fx.bild, ursprung, g.panel_werte((0, 0, 0, 0)), 0, foto, GEDULD)

        # 255, then two steps down: 253 is 11111101, a white marker between red ones.
        fx.tasten("End", "ArrowLeft", "ArrowLeft")
        erwartet = g.panel_werte((253, 0, 0, 0))
        felder = fx.auswerten(g.FELDER)
        pruefen(felder == g.feld_texte(erwartet), f"fields after End, Left, Left: {felder}")
        g.bild_abwarten(fx.bild, ursprung, erwartet, 253, foto, GEDULD)
        drucken(fx, foto)
        drehen(fx, ursprung, foto, 253)
        vom_bus_setzen(fx, ursprung, foto, 200)
        stand = daneben(fx, 200)
        g.bild_abwarten(fx.bild, ursprung, g.panel_werte((stand, 0, 0, 0)), stand, foto, GEDULD)


if __name__ == "__main__":
    main()
