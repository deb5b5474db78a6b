#!/usr/bin/python3
"""The page checked by Deque's axe-core (the version tests/web/axe/package-lock.json pins,
installed from npm by the test web.axe_einrichten) in headless Chromium, against WCAG 2.0, 2.1
and 2.2 at levels A and AA and axe's best practices: as it opens, after the thumb is dragged,
and in high contrast (forced colours). No rule fails, except target-size on the radio items,
whose rows the form's geometry sets 16 pixels apart (README: "Targets for a finger"); what axe
leaves to review is printed, and was looked at by hand (README).

Usage: test_axe.py AXE.min.js SEITE.html"""

import json
import pathlib
import sys

from cdp import Chromium
from test_seite import Sitzung, pruefen

REGELN = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"]
PRUEFEN = """axe.run(document, { runOnly: { type: "tag", values: %s } }).then((r) => ({
  bestanden: r.passes.length,
  verletzt: r.violations.map((v) => ({ id: v.id, knoten: v.nodes.map((n) => ({
    ziel: n.target.join(" "), radio: document.querySelector(n.target.join(" "))?.type === "radio",
    warum: n.failureSummary })) })),
  offen: r.incomplete.map((v) => ({ id: v.id, zahl: v.nodes.length,
    warum: [...new Set(v.nodes.flatMap((n) => [...n.any, ...n.all, ...n.none])
      .map((c) => c.message))] })),
}))""" % json.dumps(REGELN)
# The one rule the form's own geometry fails, and where.
AUSNAHME = "target-size"


def pruefen_mit_axe(s, was):
    ergebnis = s.seite.auswerten(PRUEFEN)
    pruefen(ergebnis["bestanden"] >= 20, f"{was}: axe passed only {ergebnis['bestanden']} rules")
    for offen in ergebnis["offen"]:
        print(f"{was}: left to review: {offen['id']} on {offen['zahl']} nodes: {offen['warum']}")
    fehler = [v for v in ergebnis["verletzt"] if v["id"] != AUSNAHME]
    pruefen(not fehler, f"{was}: axe finds {json.dumps(fehler, ensure_ascii=False)[:2000]}")
    for v in ergebnis["verletzt"]:
        andere = [k for k in v["knoten"] if not k["radio"]]
        pruefen(not andere, f"{was}: {AUSNAHME} on what is not a radio item: {andere}")
        print(f"{was}: {AUSNAHME} on {len(v['knoten'])} radio items: {v['knoten'][0]['warum']}")


def main():
    axe, seite = sys.argv[1:3]
    url = pathlib.Path(seite).resolve().as_uri()
    with Chromium() as browser:
        s = Sitzung(browser.seite(), url)
        # As DevTools run a script: the page's own policy allows only its own.
        s.seite.auswerten(pathlib.Path(axe).read_text(encoding="utf-8") + "\n;true")
        pruefen_mit_axe(s, "at start")
        s.griff_ziehen(200)
        s.zeigt("the thumb dragged to 200")
        pruefen_mit_axe(s, "after a drag")
        s.seite.befehl("Emulation.setEmulatedMedia",
                       features=[{"name": "forced-colors", "value": "active"}])
        pruefen(s.seite.auswerten("matchMedia('(forced-colors: active)').matches"),
                "forced colours")
        pruefen_mit_axe(s, "in forced colours")
    print("axe: passed")


if __name__ == "__main__":
    main()
