#!/usr/bin/python3
"""The page in headless Chromium and Firefox, side by side in one run, each figure beside its
baselines in the same browser:
- its size;
- navigation to the first contentful paint, against a static page of the finished form (the
  page's own form after start, its values written in, its script taken out, the same embedded
  faces) and a static page with one label;
- navigation to "ready" (the program runs and answers a key, and the frame after that is done:
  the page's mark), against the static form's first contentful paint;
- a drag step (a pointer move and everything it causes, to the end of the frame it causes,
  the mean over three drags of 255 moves), against a page whose one range input drives one
  label, and against the static form whose drag makes the same writes in plain script (boden.js:
  the floor of this form, whatever program drives it); in Chromium with the trace's split of
  the main thread's time beside it, the frames fully layerized and the elements each frame's
  layout starts from;
- the WebAssembly memory and the JavaScript heap against the one-label page's (Chromium).
Medians over interleaved runs.
Usage: bench_seite.py SEITE.html [RUNDEN]"""

import collections
import gzip
import json
import pathlib
import re
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
import test_firefox  # noqa: E402
from cdp import Chromium, warten_bis  # noqa: E402

HIER = pathlib.Path(__file__).resolve().parent
EIN_LABEL = (HIER / "ein_label.html").as_uri()
REGLER = (HIER / "regler.html").as_uri()
BEREIT = "subnetzmaske bereit"
FCP = "first-contentful-paint"

# Records the program's WebAssembly memory as it is made (the page's own script cannot be
# changed, and the program does not publish it).
SPEICHER_MERKEN = """
  const Instanz = WebAssembly.Instance;
  WebAssembly.Instance = function (modul, importe) {
    const instanz = new Instanz(modul, importe);
    for (const e of Object.values(instanz.exports)) {
      if (e instanceof WebAssembly.Memory) window.__speicher = e;
    }
    return instanz;
  };
  WebAssembly.Instance.prototype = Instanz.prototype;
"""
# Each drag step, from the arrival of the first pointer move of a frame to the end of that
# frame's work on the main thread (a task queued from its animation frame runs after its style,
# layout and paint); moves that come meanwhile belong to the same step.
SCHRITT_MESSEN = """(() => {
  window.__schritte = [];
  let anfang = 0;
  addEventListener("pointermove", (e) => {
    if (!e.buttons || anfang) return;
    anfang = performance.now();
    requestAnimationFrame(() => setTimeout(() => {
      window.__schritte.push(performance.now() - anfang);
      anfang = 0;
    }));
  }, { capture: true });
})()"""

# The form as the page shows it once the program runs: its fields' values and the choices
# written into the markup, the positions the page gave it kept.
FORM_MARKUP = """(() => {
  for (const f of document.querySelectorAll("#programm input")) {
    if (f.type === "radio") f.toggleAttribute("checked", f.checked);
    else f.setAttribute("value", f.value);
  }
  return document.getElementById("programm").outerHTML;
})()"""

# The main thread's trace events by what they do (the script's outermost ones: the calls of
# listeners, timers and animation frames lie inside them).
SPUR_TEILE = {"script": {"EventDispatch", "TimerFire", "FireAnimationFrame"},
              "style": {"UpdateLayoutTree", "RecalculateStyles"}, "layout": {"Layout"},
              "layerization": {"Layerize"}, "paint": {"PrePaint", "Paint"}}


def statische_formen(browser, url, ordner):
    """The static page of the finished form, made from the page in the browser, and the same
    with boden.js, which makes a drag of its thumb write what the program writes."""
    seite = browser.seite()
    seite.befehl("Page.navigate", url=url)
    warten_bis(lambda: seite.auswerten(f"performance.getEntriesByName('{BEREIT}').length > 0"),
               "the program ready")
    form = seite.auswerten(FORM_MARKUP)
    stil = seite.auswerten("document.querySelector('style').textContent")
    browser.befehl("Target.closeTarget", targetId=seite.ziel)

    def schreiben(name, skript=""):
        pfad = pathlib.Path(ordner) / name
        # The class the page's first script gives it, which shows the form.
        pfad.write_text(f'<!DOCTYPE html><html lang="de" class="skript"><head><meta charset='
                        f'"utf-8"><title>Form1</title><style>{stil}</style></head>'
                        f'<body>{form}{skript}</body></html>', encoding="utf-8")
        return pfad.as_uri()

    boden = f"<script>{(HIER / 'boden.js').read_text(encoding='utf-8')}</script>"
    return schreiben("form_statisch.html"), schreiben("form_boden.html", boden)


class Chromium_lauf:
    """The measures in headless Chromium, over its DevTools protocol."""

    name = "Chromium"

    def __init__(self, browser):
        self.browser = browser

    def zeiten(self, url, namen):
        """Milliseconds from navigation to each of the performance entries `namen`."""
        seite = self.browser.seite()
        seite.befehl("Page.enable")
        seite.befehl("Page.navigate", url=url)
        eintraege = "[" + ", ".join(f"performance.getEntriesByName('{n}')" for n in namen) + "]"
        warten_bis(lambda: seite.auswerten(f"{eintraege}.every((e) => e.length > 0)"),
                   f"{namen} in {url}")
        zeiten = seite.auswerten(f"{eintraege}.map((e) => e[0].startTime)")
        self.browser.befehl("Target.closeTarget", targetId=seite.ziel)
        return zeiten

    def geladen(self, url, merkmal):
        seite = self.browser.seite()
        seite.befehl("Page.enable")
        seite.befehl("Page.addScriptToEvaluateOnNewDocument", source=SCHRITT_MESSEN)
        seite.befehl("Page.navigate", url=url)
        warten_bis(lambda: seite.auswerten(merkmal), f"{url} ready")
        return seite

    def ziehen(self, seite, von, nach, y):
        seite.druecken(von, y)
        for i in range(1, 256):
            seite.maus("mouseMoved", von + (nach - von) * i / 255, y)
        seite.loslassen(nach, y)

    def auswerten(self, seite, ausdruck):
        return seite.auswerten(ausdruck)

    def schliessen(self, seite):
        self.browser.befehl("Target.closeTarget", targetId=seite.ziel)

    def spur_ereignisse(self, zug, kategorien):
        """The trace events of `kategorien` while `zug()` runs, and the renderers' main threads."""
        self.browser.befehl("Tracing.start", transferMode="ReportEvents",
                            traceConfig={"includedCategories": kategorien})
        ab = len(self.browser.ereignisse)
        zug()
        self.browser.befehl("Tracing.end")
        self.browser.ereignis("Tracing.tracingComplete", ab=ab, geduld=60)
        ereignisse = [e for s, m, p in self.browser.ereignisse[ab:]
                      if m == "Tracing.dataCollected" for e in p["value"]]
        haupt = {(e["pid"], e["tid"]) for e in ereignisse
                 if e.get("name") == "thread_name" and e["args"].get("name") == "CrRendererMain"}
        return ereignisse, haupt

    def spur(self, zug):
        """The main thread's time in the trace of `zug()`, by what it does, in milliseconds."""
        ereignisse, haupt = self.spur_ereignisse(
            zug, ["devtools.timeline", "disabled-by-default-devtools.timeline"])
        # Paint nests a Paint of each paint layer inside the document's: each part's time is
        # counted once, from its outermost events.
        summen = collections.Counter()
        bis = collections.defaultdict(int)
        for e in sorted(ereignisse, key=lambda e: e.get("ts", 0)):
            if (e.get("pid"), e.get("tid")) in haupt and e.get("ph") == "X":
                for teil, namen in SPUR_TEILE.items():
                    ort = (e["pid"], e["tid"], teil)
                    if e["name"] in namen and e["ts"] >= bis[ort]:
                        bis[ort] = e["ts"] + e.get("dur", 0)
                        summen[teil] += e.get("dur", 0) / 1000
        return summen

    def neu_geschichtet(self, zug):
        """The frames of `zug()` that sort the page's layers anew into the compositor's (full
        layerization, which a paint chunk that moves or changes its opaque area causes)."""
        ereignisse, haupt = self.spur_ereignisse(zug, ["blink"])
        return {"full layerization": sum(
            1 for e in ereignisse if (e.get("pid"), e.get("tid")) in haupt and
            e["name"] == "PaintArtifactCompositor::Update" and e.get("ph") in ("X", "B"))}

    def layout_wurzeln(self, zug):
        """The elements each frame's layout in `zug()` starts from, by tag and class: a change
        inside an element that is no layout boundary is laid out from its nearest ancestor that
        is one. (Chromium leaves them out of its trace where the category blink is traced.)"""
        ereignisse, haupt = self.spur_ereignisse(
            zug, ["devtools.timeline", "disabled-by-default-devtools.timeline"])
        return collections.Counter(
            element_name(wurzel.get("nodeName", "")) for e in ereignisse
            if (e.get("pid"), e.get("tid")) in haupt and e["name"] == "Layout"
            for wurzel in e.get("args", {}).get("endData", {}).get("layoutRoots", []))


def element_name(knoten):
    """"DIV id='k51' class='feld x'" as "div.feld.x"."""
    klasse = re.search(r"class='([^']*)'", knoten)
    return ".".join([knoten.split(" ")[0].lower()] + (klasse.group(1).split() if klasse else []))


class Firefox_lauf:
    """The same in headless Firefox, over WebDriver BiDi, with its timer at full precision."""

    name = "Firefox"

    def __init__(self, fx):
        self.fx = fx
        self.skript = None

    def laden(self, url):
        self.fx.befehl("browsingContext.navigate", context=self.fx.tab, url=url, wait="none")

    def zeiten(self, url, namen):
        self.laden("about:blank")
        self.laden(url)
        eintraege = "[" + ", ".join(f"performance.getEntriesByName('{n}')" for n in namen) + "]"
        warten_bis(lambda: self.fx.auswerten(f"location.href === '{url}' && "
                                             f"{eintraege}.every((e) => e.length > 0)"),
                   f"{namen} in {url}")
        return self.fx.auswerten(f"{eintraege}.map((e) => e[0].startTime)")

    def geladen(self, url, merkmal):
        self.skript = self.fx.befehl("script.addPreloadScript",
                                     functionDeclaration=f"() => {SCHRITT_MESSEN}")["script"]
        self.laden(url)
        warten_bis(lambda: self.fx.auswerten(f"location.href === '{url}' && {merkmal}"),
                   f"{url} ready")
        return None

    def ziehen(self, _seite, von, nach, y):
        zeiger = [{"type": "pointerMove", "x": round(von), "y": round(y), "duration": 0},
                  {"type": "pointerDown", "button": 0}]
        zeiger += [{"type": "pointerMove", "x": round(von + (nach - von) * i / 255),
                    "y": round(y), "duration": 0} for i in range(1, 256)]
        zeiger.append({"type": "pointerUp", "button": 0})
        self.fx.befehl("input.performActions", context=self.fx.tab,
                       actions=[{"type": "pointer", "id": "maus", "actions": zeiger}])

    def auswerten(self, _seite, ausdruck):
        return self.fx.auswerten(ausdruck)

    def schliessen(self, _seite):
        self.fx.befehl("script.removePreloadScript", script=self.skript)
        self.laden("about:blank")


def zug_programm(lauf, url, spur=None):
    """Mean milliseconds of a drag step of the page's thumb from 0 to 255."""
    seite = lauf.geladen(url, f"performance.getEntriesByName('{BEREIT}').length > 0")
    x, y, breite = lauf.auswerten(seite, "(() => { const r = document.querySelector("
                                  "'[data-name=ScrollBar1] .griff').getBoundingClientRect(); "
                                  "return [r.x, r.y, r.width]; })()")
    weg = lauf.auswerten(seite, "document.querySelector('[data-name=ScrollBar1]').offsetWidth")
    # A little past the end of the trough: the thumb ends at 255 whatever the rounding.
    weg -= 3 * breite - 2
    return gezogen(lauf, seite, x + breite / 2, x + breite / 2 + weg, y + breite / 2,
                   "Number(document.querySelector('[data-name=ScrollBar1] .wert').value)", spur)


def zug_regler(lauf, spur=None):
    seite = lauf.geladen(REGLER, "!!document.getElementById('regler')")
    # The native thumb sits at the left end at 0 and the right end at 255.
    links, y, breite = lauf.auswerten(seite, "(() => { const r = document.getElementById("
                                      "'regler').getBoundingClientRect(); return [r.x, r.y + "
                                      "r.height / 2, r.width]; })()")
    return gezogen(lauf, seite, links + 8, links + breite - 8, y,
                   "Number(document.getElementById('wert').textContent)", spur)


def gezogen(lauf, seite, von, nach, y, wert, spur):
    """The drag's mean step, or with `spur` (a trace of the drag: lauf.spur,
    lauf.neu_geschichtet or lauf.layout_wurzeln) what it counts, by step."""
    summen = None
    if spur:
        summen = spur(lambda: lauf.ziehen(seite, von, nach, y))
    else:
        lauf.ziehen(seite, von, nach, y)
    warten_bis(lambda: lauf.auswerten(seite, wert) == 255 or lauf.auswerten(seite, wert),
               "the drag at 255")
    schritte = lauf.auswerten(seite, "window.__schritte")
    lauf.schliessen(seite)
    if spur:
        return {teil: zeit / len(schritte) for teil, zeit in summen.items()}
    return statistics.fmean(schritte)


def speicher(browser, url, merkmal):
    seite = browser.seite()
    seite.befehl("Page.enable")
    seite.befehl("Page.addScriptToEvaluateOnNewDocument", source=SPEICHER_MERKEN)
    seite.befehl("Performance.enable")
    seite.befehl("Page.navigate", url=url)
    warten_bis(lambda: seite.auswerten(merkmal), "the page shows")
    seite.befehl("HeapProfiler.collectGarbage")
    heap = next(m["value"] for m in seite.befehl("Performance.getMetrics")["metrics"]
                if m["name"] == "JSHeapUsedSize")
    wasm = seite.auswerten("window.__speicher ? window.__speicher.buffer.byteLength : 0")
    browser.befehl("Target.closeTarget", targetId=seite.ziel)
    return heap, wasm


def messen(lauf, url, statisch, boden, runden):
    """Every timed figure in one browser, the page and its baselines in turns."""
    werte = collections.defaultdict(list)
    for _ in range(runden):
        fcp, bereit = lauf.zeiten(url, [FCP, BEREIT])
        werte["fcp"].append(fcp)
        werte["bereit"].append(bereit)
        werte["fcp_statisch"] += lauf.zeiten(statisch, [FCP])
        werte["fcp_label"] += lauf.zeiten(EIN_LABEL, [FCP])
    for _ in range(3):
        werte["zug"].append(zug_programm(lauf, url))
        werte["zug_regler"].append(zug_regler(lauf))
        werte["zug_boden"].append(zug_programm(lauf, boden))
    return {name: statistics.median(reihe) for name, reihe in werte.items()}


def zeile(was, wert, einheit, basis_was, basis, ziel):
    print(f"| {was} | {wert:.3g} {einheit} | {basis_was} | {basis:.3g} {einheit} | "
          f"{wert / basis:.2f} | {ziel} |")


def tabelle(name, m):
    print(f"\n{name}:\n")
    print("| measure | median | baseline in the same run | median | ratio | target |")
    print("|---|---|---|---|---|---|")
    zeile("navigation to the first contentful paint", m["fcp"], "ms",
          "the static page of the finished form", m["fcp_statisch"], "≤ 1.1x")
    zeile("navigation to the first contentful paint", m["fcp"], "ms",
          "a static page with one label", m["fcp_label"], "report")
    zeile("the static form's first contentful paint", m["fcp_statisch"], "ms",
          "a static page with one label", m["fcp_label"], "report")
    zeile("navigation to ready (answers a key, the frame after it done)", m["bereit"], "ms",
          "the static form's first contentful paint", m["fcp_statisch"], "≤ 1.5x")
    zeile("a drag step to the end of its frame (mean)", m["zug"], "ms",
          "a range input driving one label", m["zug_regler"], "≤ 1.5x")
    zeile("a drag step to the end of its frame (mean)", m["zug"], "ms",
          "the static form writing the same in plain script", m["zug_boden"], "report")
    zeile("the static form's drag step, the same writes", m["zug_boden"], "ms",
          "a range input driving one label", m["zug_regler"], "report")


def main():
    seite_pfad = pathlib.Path(sys.argv[1]).resolve()
    runden = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    url = seite_pfad.as_uri()
    daten = seite_pfad.read_bytes()
    print(f"page: {len(daten) / 1024:.0f} KiB, gzipped {len(gzip.compress(daten, 9)) / 1024:.0f} KiB"
          " (targets: 400 KB, 150 KB)")
    test_firefox.EINSTELLUNGEN["privacy.reduceTimerPrecision"] = False
    with tempfile.TemporaryDirectory() as ordner, Chromium() as browser, \
            test_firefox.Firefox(kopflos=True) as fx:
        fx.befehl("browsingContext.setViewport", context=fx.tab, viewport=test_firefox.VIEWPORT,
                  devicePixelRatio=1)
        statisch, boden = statische_formen(browser, url, ordner)
        chromium, firefox = Chromium_lauf(browser), Firefox_lauf(fx)
        ergebnisse = {lauf.name: messen(lauf, url, statisch, boden, runden)
                      for lauf in (chromium, firefox)}
        def beide(spur):
            return zug_programm(chromium, url, spur=spur), zug_regler(chromium, spur=spur)

        spur, spur_regler = beide(chromium.spur)
        geschichtet, wurzeln = beide(chromium.neu_geschichtet), beide(chromium.layout_wurzeln)
        heap, wasm = speicher(browser, url, f"performance.getEntriesByName('{BEREIT}').length > 0")
        heap_basis, _ = speicher(browser, EIN_LABEL, "document.readyState === 'complete'")
    for name, m in ergebnisse.items():
        tabelle(name, m)
    print("\nChromium's trace of a drag, main thread, ms a step (the page | the range input):\n")
    for teil in SPUR_TEILE:
        print(f"- {teil}: {spur.get(teil, 0):.3f} | {spur_regler.get(teil, 0):.3f}")
    print("\nIn more traced drags, a step (the page | the range input):\n")
    print("- frames fully layerized: " +
          " | ".join(f"{m.get('full layerization', 0):.2f}" for m in geschichtet))
    print("- layouts started from: " + " | ".join(
        ", ".join(f"{name} {zahl:.2f}" for name, zahl in sorted(m.items())) or "nothing"
        for m in wurzeln))
    print(f"\nJavaScript heap: {heap / 2**20:.2f} MiB, the one-label page "
          f"{heap_basis / 2**20:.2f} MiB; WebAssembly memory: {wasm / 2**20:.2f} MiB")
    print(json.dumps({"ergebnisse": ergebnisse, "spur": spur, "spur_regler": spur_regler}))


if __name__ == "__main__":
    main()
