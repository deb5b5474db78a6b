#!/usr/bin/python3
"""The page where the program cannot start, in headless Chromium: with JavaScript off, served
from 127.0.0.1 by a server whose Content-Security-Policy blocks the page's scripts, and without
WebAssembly (as in Safari's Lockdown Mode). Each time the page shows, in its own face and in
the middle of the window, the word that says what is missing and what to do, and nothing of
the form.

Usage: test_kein_start.py SEITE.html"""

import contextlib
import http.server
import json
import pathlib
import sys
import threading

from cdp import Chromium

# What a learning platform's or a web server's header may say: the page's inline scripts may
# not run.
SERVER_RICHTLINIE = "default-src 'self'"

# The notice's paragraphs that show, and whether anything of the form is laid out.
GEZEIGT = """JSON.stringify({
  absaetze: [...document.querySelectorAll(".hinweis h1, .hinweis p")]
    .filter((p) => p.getClientRects().length).map((p) => p.innerText.replace(/\\s+/g, " ")),
  form: [...document.querySelectorAll("#programm, #programm *")]
    .some((e) => { const r = e.getBoundingClientRect(); return r.width * r.height > 0; }),
})"""

TITEL = "Das Programm kann hier nicht starten."
# Each case: a phrase of what is missing and of what to do.
GRUENDE = {
    "JavaScript off": ("Es braucht JavaScript.", "Schalten Sie JavaScript"),
    "scripts blocked": ("erlaubt ihr kein eigenes Skript", "direkt im Browser",
                        "als Datei zum Herunterladen hoch"),
    "no WebAssembly": ("kein WebAssembly", "Blockierungsmodus"),
}
HINTERGRUND = 0xEF


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


@contextlib.contextmanager
def server(seite, richtlinie):
    """The page served from 127.0.0.1 with the policy as its header; yields its URL."""
    inhalt = pathlib.Path(seite).read_bytes()

    class Antwort(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Security-Policy", richtlinie)
            self.end_headers()
            self.wfile.write(inhalt)

        def log_message(self, *_):
            pass

    dienst = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Antwort)
    threading.Thread(target=dienst.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{dienst.server_address[1]}/subnetzmaske.html"
    finally:
        dienst.shutdown()
        dienst.server_close()


def bild_pruefen(bild, fall, grund, senkrecht):
    """Nothing but dark text on the page's background `grund`, and the text's ink in the middle
    of the window: its margins left and right alike within a few pixels, and, where the
    page's stylesheet applies (`senkrecht`), those above and below."""
    breite, hoehe = bild.size
    fremd = [(i % breite, i // breite, p) for i, p in enumerate(bild.getdata())
             if max(p) - min(p) > 8 or max(p) > grund + 2]
    pruefen(not fremd, f"{fall}: more than text on the page's grey, e.g. {fremd[:5]}")
    tinte = bild.convert("L").point(lambda v: 255 if v < 128 else 0).getbbox()
    pruefen(tinte is not None, f"{fall}: no text")
    links, oben, rechts, unten = tinte
    pruefen(abs(links - (breite - rechts)) <= 0.05 * breite and
            (not senkrecht or abs(oben - (hoehe - unten)) <= 0.05 * hoehe),
            f"{fall}: the text at {tinte} is not in the middle of {breite} x {hoehe}")
    pruefen(unten - oben > 60 and rechts - links > 300, f"{fall}: the text at {tinte} is small")


def hinweis_pruefen(auswerten, bild, fall):
    """The notice for `fall`, and nothing of the form; `auswerten` and `bild` are the
    browser's. A server's policy that blocks the page's scripts blocks its stylesheet too: the
    page is white then, and the notice at its top."""
    gezeigt = json.loads(auswerten(GEZEIGT))
    absaetze = gezeigt["absaetze"]
    pruefen(len(absaetze) == 2 and absaetze[0] == TITEL and
            all(teil in absaetze[1] for teil in GRUENDE[fall]), f"{fall}: the notice {absaetze}")
    pruefen(not gezeigt["form"], f"{fall}: the form shows")
    gestaltet = fall != "scripts blocked"
    bild_pruefen(bild(), fall, HINTERGRUND if gestaltet else 0xFF, gestaltet)


# The families the notice's shown text is set in, and the embedded faces that have loaded.
SCHRIFTEN = """JSON.stringify({
  familien: [...new Set([...document.querySelectorAll(".hinweis h1, .hinweis p")]
    .filter((e) => e.getClientRects().length).map((e) => getComputedStyle(e).fontFamily))],
  geladen: [...document.fonts].filter((f) => f.status === "loaded")
    .map((f) => `${f.family} ${f.weight}`),
})"""


def schrift_pruefen(seite, fall):
    """The notice's text is set in the page's embedded face, which has loaded."""
    schriften = json.loads(seite.auswerten(SCHRIFTEN))
    pruefen(schriften["familien"] == ["Formular, sans-serif"] and
            "Formular 400" in schriften["geladen"], f"{fall}: the face {schriften}")


def zeigt(seite, url, fall):
    seite.befehl("Page.enable")
    ab = len(seite.browser.ereignisse)
    seite.befehl("Page.navigate", url=url)
    seite.browser.ereignis("Page.loadEventFired", sitzung=seite.sitzung, ab=ab)
    # The face is decoded while the page is shown; until then the text is in another face.
    seite.auswerten("document.fonts.ready.then(() => true)")
    hinweis_pruefen(seite.auswerten, seite.bild, fall)
    if fall != "scripts blocked":
        schrift_pruefen(seite, fall)


def main():
    seite = sys.argv[1]
    datei = pathlib.Path(seite).resolve().as_uri()
    with Chromium() as browser:
        aus = browser.seite()
        aus.befehl("Emulation.setScriptExecutionDisabled", value=True)
        zeigt(aus, datei, "JavaScript off")

        with server(seite, SERVER_RICHTLINIE) as url:
            zeigt(browser.seite(), url, "scripts blocked")

        ohne = browser.seite()
        ohne.befehl("Page.enable")
        ohne.befehl("Page.addScriptToEvaluateOnNewDocument",
                    source="delete globalThis.WebAssembly")
        zeigt(ohne, datei, "no WebAssembly")
    print("kein_start: passed")


if __name__ == "__main__":
    main()
