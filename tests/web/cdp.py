"""Headless Chromium driven over its DevTools protocol: one browser with a profile of its own,
pages as targets on one connection (flat sessions), real input events, screenshots and the
accessibility tree; or with its page in a window of its own on the X display, for screen
readers. The browser and its profile go when the `with` block ends, however it ends.

    with Chromium() as browser:
        seite = browser.seite()
        seite.laden(url)
        seite.taste("End")
        bild = seite.bild()
"""

import base64
import io
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import websocket
from PIL import Image

import seite_geometrie

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from warten import warten_bis  # noqa: E402,F401  (the tests take it from here)

GEDULD = 30  # seconds the browser may take to answer or to show something, on a loaded machine
# Seconds it may take to start: with two cores loaded by other browsers and Wine, more than 30.
START_GEDULD = 60

# Big enough for the form at zoom 1, so that the page does not scale it down.
FENSTER = (1000, 700)

# The keys the tests press: DOM key, DOM code, Windows key code, text typed.
TASTEN = {
    "Tab": ("Tab", "Tab", 9, ""),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Space": (" ", "Space", 32, " "),
    "PageUp": ("PageUp", "PageUp", 33, ""),
    "PageDown": ("PageDown", "PageDown", 34, ""),
    "End": ("End", "End", 35, ""),
    "Home": ("Home", "Home", 36, ""),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, ""),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, ""),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39, ""),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40, ""),
}
SHIFT = 8  # the protocol's modifier bit
# A mouse button's bit in the buttons held.
KNOPF_BIT = {"none": 0, "left": 1, "right": 2, "middle": 4}


class Fehler(Exception):
    """The browser answered a command with an error, or not in time."""


class Chromium:
    """The browser process, its profile folder and the connection to it. Headless, or with
    `app`, a URL, in a window of its own on the X display that shows that page alone, with its
    accessibility on for the screen readers on the accessibility bus."""

    def __init__(self, app=None, einstellungen=None, argumente=()):
        """`einstellungen` go into the profile's preferences, `argumente` onto the command
        line."""
        self.app = app
        self.einstellungen = einstellungen or {}
        self.weitere_argumente = list(argumente)
        self.ordner = tempfile.mkdtemp(prefix="subnetzmaske-chromium-")
        self.prozess = None
        self.ws = None
        self.naechste_nummer = 0
        self.ereignisse = []  # every event received, in order: (session or None, method, params)
        self.antworten = {}  # answers received before they were waited for, by their id

    def __enter__(self):
        try:
            self._starten()
        except BaseException:
            self.beenden()
            raise
        return self

    def __exit__(self, *_):
        self.beenden()

    def _argumente(self, profil):
        argumente = ["chromium", "--remote-debugging-port=0", f"--user-data-dir={profil}",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-gpu",
                     "--window-size={},{}".format(*FENSTER)]
        if self.app:
            # --test-type: no warning bar about the flags.
            argumente += [f"--app={self.app}", "--window-position=0,0", "--test-type",
                          "--force-renderer-accessibility"]
        else:
            argumente += ["--headless", "about:blank"]
        argumente += self.weitere_argumente
        # Chromium's sandbox refuses to run as root.
        if os.geteuid() == 0:
            argumente.append("--no-sandbox")
        return argumente

    def _umgebung(self):
        """A window on the accessibility bus whatever the desktop's settings say: Chromium
        otherwise joins it only where the user's settings turn accessibility on (as a screen
        reader's first start does), which a new account's do not."""
        return dict(os.environ, ACCESSIBILITY_ENABLED="1") if self.app else None

    def _starten(self):
        profil = os.path.join(self.ordner, "profil")
        # No offer to translate the German page, which a screen reader would read out first.
        os.makedirs(os.path.join(profil, "Default"))
        with open(os.path.join(profil, "Default", "Preferences"), "w", encoding="utf-8") as datei:
            json.dump({"translate": {"enabled": False}, **self.einstellungen}, datei)
        with open(os.path.join(self.ordner, "chromium.log"), "wb") as protokoll:
            # A process group of its own: the browser's helpers end with it.
            self.prozess = subprocess.Popen(self._argumente(profil), stdin=subprocess.DEVNULL,
                                            stdout=protokoll, stderr=protokoll,
                                            env=self._umgebung(), start_new_session=True)
        port_datei = os.path.join(profil, "DevToolsActivePort")
        try:
            warten_bis(lambda: self._port_bekannt(port_datei) or
                       f"no DevToolsActivePort; browser exit code {self.prozess.poll()}",
                       "Chromium starts", geduld=START_GEDULD)
        except AssertionError as fehler:
            raise AssertionError(f"{fehler}; it printed: {self.protokoll()[-2000:]}") from None
        with open(port_datei, encoding="ascii") as datei:
            port, pfad = datei.read().split()[:2]
        self.ws = websocket.create_connection(f"ws://127.0.0.1:{port}{pfad}",
                                              suppress_origin=True, timeout=GEDULD,
                                              skip_utf8_validation=True)

    def _port_bekannt(self, port_datei):
        if self.prozess.poll() is not None:
            raise AssertionError(f"Chromium ended with {self.prozess.returncode}")
        try:
            with open(port_datei, encoding="ascii") as datei:
                return len(datei.read().split()) >= 2
        except FileNotFoundError:
            return False

    def protokoll(self):
        """What the browser printed, for a failure's report."""
        try:
            with open(os.path.join(self.ordner, "chromium.log"), encoding="utf-8",
                      errors="replace") as datei:
                return datei.read()
        except FileNotFoundError:
            return ""

    def beenden(self):
        if self.ws is not None:
            self.ws.close()
        if self.prozess is not None and self.prozess.poll() is None:
            os.killpg(self.prozess.pid, signal.SIGKILL)
            self.prozess.wait()
        shutil.rmtree(self.ordner, ignore_errors=True)

    # The protocol.
    def befehl(self, methode, sitzung=None, **parameter):
        """Sends a command and returns its result; events that come meanwhile are kept."""
        return self.befehle([(methode, parameter)], sitzung)[0]

    def befehle(self, befehle, sitzung=None):
        """Sends commands, each (method, parameters), all at once, and returns their results:
        what a hand does in one go (a click, a tap) reaches the page without waiting for the
        browser's answers in between, which on a loaded machine could take longer than a held
        button takes to repeat."""
        nummern = []
        for methode, parameter in befehle:
            self.naechste_nummer += 1
            nachricht = {"id": self.naechste_nummer, "method": methode, "params": parameter}
            if sitzung:
                nachricht["sessionId"] = sitzung
            try:
                self.ws.send(json.dumps(nachricht))
            except (websocket.WebSocketConnectionClosedException, ConnectionError) as fehler:
                raise AssertionError(f"{methode}: {self._verloren(fehler)}") from fehler
            nummern.append((self.naechste_nummer, methode))
        return [self._antwort(nummer, methode, sitzung) for nummer, methode in nummern]

    def _antwort(self, nummer, methode, sitzung):
        ende = time.monotonic() + GEDULD
        while True:
            antwort = self.antworten.pop(nummer, None) or self._empfangen(ende - time.monotonic())
            if antwort is None:
                raise Fehler(f"{methode}: no answer")
            if (antwort.get("method") == "Target.detachedFromTarget" and sitzung and
                    antwort["params"].get("sessionId") == sitzung):
                raise Fehler(f"{methode}: the page went away")
            if "id" in antwort and antwort["id"] != nummer:
                self.antworten[antwort["id"]] = antwort
                continue
            if antwort.get("id") == nummer:
                if "error" in antwort:
                    raise Fehler(f"{methode}: {antwort['error']}")
                return antwort["result"]

    def _verloren(self, fehler):
        """Why the connection went, for the failure it is (no answer to catch): whether the
        browser still runs, and what it printed."""
        try:
            code = self.prozess.wait(timeout=5)
        except subprocess.TimeoutExpired:
            code = "none, it still runs"
        return (f"the connection to Chromium went ({fehler}); its exit code: {code}; "
                f"it printed: {self.protokoll()[-3000:]}")

    def _empfangen(self, zeit):
        """The next message, events recorded on the way; None when none comes in `zeit`."""
        if zeit <= 0:
            return None
        self.ws.settimeout(zeit)
        try:
            nachricht = json.loads(self.ws.recv())
        except websocket.WebSocketTimeoutException:
            return None
        except (websocket.WebSocketConnectionClosedException, ConnectionError) as fehler:
            raise AssertionError(self._verloren(fehler)) from fehler
        if "method" in nachricht:
            self.ereignisse.append((nachricht.get("sessionId"), nachricht["method"],
                                    nachricht.get("params", {})))
        return nachricht

    def ereignis(self, methode, bedingung=lambda p: True, sitzung=None, geduld=GEDULD, ab=0):
        """The parameters of the first event of that method (from the session, if given) since
        event number `ab` that meets the condition; waits for it as long as `geduld`."""
        ende = time.monotonic() + geduld
        gesehen = ab
        while True:
            for s, m, p in self.ereignisse[gesehen:]:
                if m == methode and (sitzung is None or s == sitzung) and bedingung(p):
                    return p
            gesehen = len(self.ereignisse)
            if self._empfangen(ende - time.monotonic()) is None and time.monotonic() >= ende:
                raise AssertionError(f"no event {methode} within {geduld} s")

    def sammeln(self, zeit):
        """Takes in every event that comes within `zeit` seconds."""
        ende = time.monotonic() + zeit
        while self._empfangen(ende - time.monotonic()) is not None:
            pass

    def app_seite(self):
        """The session on the page of the app window."""
        def ziel():
            return next((z["targetId"] for z in self.befehl("Target.getTargets")["targetInfos"]
                         if z["type"] == "page" and z["url"] == self.app), None)
        warten_bis(lambda: ziel() is not None or "no page", "the app window's page")
        kennung = ziel()
        sitzung = self.befehl("Target.attachToTarget", targetId=kennung, flatten=True)["sessionId"]
        return Seite(self, kennung, sitzung)

    def seite(self, url="about:blank"):
        """A new page (a tab of its own) opened at `url`, with a session on it."""
        ziel = self.befehl("Target.createTarget", url=url)["targetId"]
        sitzung = self.befehl("Target.attachToTarget", targetId=ziel, flatten=True)["sessionId"]
        return Seite(self, ziel, sitzung)


class Seite:
    """One page target, through its session."""

    def __init__(self, browser, ziel, sitzung):
        self.browser = browser
        self.ziel = ziel
        self.sitzung = sitzung
        self.gedrueckt = "none"  # the mouse button held

    def befehl(self, methode, **parameter):
        return self.browser.befehl(methode, self.sitzung, **parameter)

    def befehle(self, befehle):
        return self.browser.befehle(befehle, self.sitzung)

    def auswerten(self, ausdruck):
        """The value of a JavaScript expression in the page (a promise's, once it settles)."""
        antwort = self.befehl("Runtime.evaluate", expression=ausdruck, returnByValue=True,
                              awaitPromise=True)
        if "exceptionDetails" in antwort:
            raise Fehler(f"{ausdruck}: {antwort['exceptionDetails']}")
        return antwort["result"].get("value")

    def laden(self, url):
        self.befehl("Page.navigate", url=url)
        self.form_abwarten()

    def form_abwarten(self):
        """Until the program runs with its form shown and its panels painted, through a
        navigation or reload that may still be replacing the page's document."""
        def gezeigt():
            try:
                return self.auswerten(seite_geometrie.FORM_GEZEIGT) or "no form"
            except Fehler as fehler:
                if "navigated or closed" not in str(fehler):
                    raise
                return "the page being replaced"
        warten_bis(gezeigt, "the form shows")

    def bild(self):
        """A screenshot of the viewport, in CSS pixels at zoom 1."""
        daten = self.befehl("Page.captureScreenshot", format="png", optimizeForSpeed=True)["data"]
        return Image.open(io.BytesIO(base64.b64decode(daten))).convert("RGB")

    def ax_baum(self):
        """Chromium's accessibility tree: every node, the ignored ones included."""
        self.befehl("Accessibility.enable")
        return self.befehl("Accessibility.getFullAXTree")["nodes"]

    # Input, as the browser gets it from the system.
    def taste(self, name, modifiers=0):
        key, code, vk, text = TASTEN[name]
        gemeinsam = {"key": key, "code": code, "windowsVirtualKeyCode": vk,
                     "nativeVirtualKeyCode": vk, "modifiers": modifiers}
        self.befehl("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                    text=text, unmodifiedText=text, **gemeinsam)
        self.befehl("Input.dispatchKeyEvent", type="keyUp", **gemeinsam)

    def tasten(self, *namen):
        for name in namen:
            self.taste(name)

    def maus(self, art, x, y, knopf="left", zeiger="mouse", **weiter):
        """A mouse event at the viewport point x, y: art is mousePressed, mouseReleased or
        mouseMoved; a move or a release is of the button held."""
        self.befehle([self._maus(art, x, y, knopf, zeiger, **weiter)])

    def _maus(self, art, x, y, knopf="left", zeiger="mouse", **weiter):
        if art == "mousePressed":
            self.gedrueckt = knopf
        else:
            knopf = self.gedrueckt
        if art == "mouseReleased":
            self.gedrueckt = "none"
        return ("Input.dispatchMouseEvent",
                dict(type=art, x=x, y=y, button=knopf, buttons=KNOPF_BIT[self.gedrueckt],
                     clickCount=int(art != "mouseMoved"), pointerType=zeiger, **weiter))

    def druecken(self, x, y, knopf="left", zeiger="mouse"):
        self.maus("mousePressed", x, y, knopf, zeiger)

    def loslassen(self, x, y, zeiger="mouse"):
        self.maus("mouseReleased", x, y, zeiger=zeiger)

    def klicken(self, x, y, knopf="left", zeiger="mouse"):
        """Press and release in one go, as quick as a hand: a held button repeats."""
        self.befehle([self._maus("mousePressed", x, y, knopf, zeiger),
                      self._maus("mouseReleased", x, y, zeiger=zeiger)])

    def ziehen(self, von, nach, schritte=8, zeiger="mouse"):
        """Presses the left button at `von`, moves in even steps to `nach` and lets go."""
        self.druecken(*von, zeiger=zeiger)
        for i in range(1, schritte + 1):
            self.maus("mouseMoved", von[0] + (nach[0] - von[0]) * i / schritte,
                      von[1] + (nach[1] - von[1]) * i / schritte, zeiger=zeiger)
        self.loslassen(*nach, zeiger=zeiger)

    def rad(self, x, y, delta_y):
        """A turn of the wheel over x, y: 100 pixels are a notch, positive towards the user."""
        self.maus("mouseMoved", x, y)
        self.befehl("Input.dispatchMouseEvent", type="mouseWheel", x=x, y=y, deltaX=0,
                    deltaY=delta_y)

    def beruehren(self, art, punkte=()):
        """A touch event: art is touchStart, touchMove, touchEnd or touchCancel; punkte the
        fingers' viewport points (none for the end)."""
        self.befehle([self._beruehren(art, punkte)])

    def tippen(self, x, y):
        """A finger's tap, down and up in one go, as quick as a hand: a held finger repeats."""
        self.befehle([self._beruehren("touchStart", [(x, y)]), self._beruehren("touchEnd")])

    @staticmethod
    def _beruehren(art, punkte=()):
        return ("Input.dispatchTouchEvent",
                dict(type=art, touchPoints=[{"x": x, "y": y, "id": i}
                                            for i, (x, y) in enumerate(punkte)]))
