#!/usr/bin/python3
"""The page in Chromium with the network cut: it runs (its form shows and takes a key) with
no request but its own file's, breaks none of its Content-Security-Policy and writes nothing
to the console.

Usage: test_netz.py SEITE.html"""

import pathlib
import sys

from cdp import Chromium
from test_seite import Sitzung, pruefen

# Every violation of the page's policy, handed to the test as it happens; set up before the
# page's own script runs.
VERSTOESSE_MELDEN = """addEventListener("securitypolicyviolation", (e) =>
  verstoss_melden(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`));"""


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
        # What comes late: a lazy request, a report sent after a violation.
        browser.sammeln(0.5)

        ereignisse = [(m, p) for sitzung, m, p in browser.ereignisse[ab:]
                      if sitzung == seite.sitzung]
        anfragen = [p["request"]["url"] for m, p in ereignisse
                    if m == "Network.requestWillBeSent"]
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
