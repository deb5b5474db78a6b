#!/usr/bin/python3
"""The page in Chromium with the network cut: it runs (its form shows and takes a key) with
no request but its own file's and those of the data: URLs inside it, breaks none of its
Content-Security-Policy, which is exactly the strict one, and writes nothing to the console.

Usage: test_netz.py SEITE.html"""

import base64
import hashlib
import json
import pathlib
import sys

from cdp import Chromium
from test_seite import Sitzung, pruefen

# Every violation of the page's policy, handed to the test as it happens; set up before the
# page's own script runs.
VERSTOESSE_MELDEN = """addEventListener("securitypolicyviolation", (e) =>
  verstoss_melden(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`));"""

# The page's own scripts and stylesheet, and its policy.
INHALT = """JSON.stringify({
  skripte: [...document.scripts].map((s) => s.text),
  stile: [...document.querySelectorAll("style")].map((s) => s.textContent),
  richtlinien: [...document.querySelectorAll("meta[http-equiv]")]
    .filter((m) => m.httpEquiv.toLowerCase() === "content-security-policy").map((m) => m.content),
})"""


def hash_von(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def richtlinie_pruefen(seite):
    """Nothing may be loaded or run but the page's own scripts and stylesheet, by their hashes,
    WebAssembly, and the face and the icon that it carries as data: URLs."""
    inhalt = json.loads(seite.auswerten(INHALT))
    pruefen(len(inhalt["stile"]) == 1, f"{len(inhalt['stile'])} stylesheets")
    soll = ("default-src 'none'; script-src " + " ".join(map(hash_von, inhalt["skripte"])) +
            " 'wasm-unsafe-eval'; style-src " + hash_von(inhalt["stile"][0]) +
            "; font-src data:; img-src data:; base-uri 'none'; form-action 'none'")
    pruefen(inhalt["richtlinien"] == [soll], f"the page's policy {inhalt['richtlinien']}")


def main():
    url = pathlib.Path(sys.argv[1]).resolve().as_uri()
    with Chromium() as browser:
        seite = browser.seite()
        for bereich in ("Page", "Network", "Runtime", "Log"):
            seite.befehl(f"{bereich}.enable")
        seite.befehl("Network.emulateNetworkConditions", offline=True, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
        seite.befehl("Runtime.addBinding", name="verstoss_melden")
        seite.befehl("Page.addScriptToEvaluateOnNewDocument", source=VERSTOESSE_MELDEN)
        ab = len(browser.ereignisse)
        s = Sitzung(seite, url)
        s.tasten("End")
        s.zeigt("the page offline, a key typed")
        richtlinie_pruefen(seite)
        # What comes late: a lazy request, a report sent after a violation.
        browser.sammeln(0.5)

        ereignisse = [(m, p) for sitzung, m, p in browser.ereignisse[ab:]
                      if sitzung == seite.sitzung]
        anfragen = [p["request"]["url"] for m, p in ereignisse
                    if m == "Network.requestWillBeSent" and
                    not p["request"]["url"].startswith("data:")]
        pruefen(anfragen == [url], f"requests {anfragen}")
        verstoesse = [p["payload"] for m, p in ereignisse if m == "Runtime.bindingCalled"]
        pruefen(not verstoesse, f"policy violations: {verstoesse}")
        konsole = [f"{p['type']}: {[a.get('value', a.get('description')) for a in p['args']]}"
                   for m, p in ereignisse if m == "Runtime.consoleAPICalled"]
        konsole += [f"{p['entry']['level']}: {p['entry']['text']}" for m, p in ereignisse
                    if m == "Log.entryAdded"]
        konsole += [p["exceptionDetails"].get("text") for m, p in ereignisse
                    if m == "Runtime.exceptionThrown"]
        pruefen(not konsole, f"the console: {konsole}")
        fehlgeschlagen = [p for m, p in ereignisse if m == "Network.loadingFailed"]
        pruefen(not fehlgeschlagen, f"failed loads: {fehlgeschlagen}")
    print("netz: passed")


if __name__ == "__main__":
    main()
