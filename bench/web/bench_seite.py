#!/usr/bin/python3
"""The page in headless Chromium, each figure beside its baseline in the same browser:
its size; navigation to the first painted frame against a static page with one label; a drag
step (a pointer move, the refresh, the styles and layout it causes, one frame) in main-thread
time against a page whose one range input drives one label; the WebAssembly memory and the
JavaScript heap against the one-label page's. Medians over interleaved runs.
Usage: bench_seite.py SEITE.html [RUNDEN]"""

import gzip
import os
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from cdp import Chromium, warten_bis  # noqa: E402

HIER = pathlib.Path(__file__).resolve().parent
EIN_LABEL = (HIER / "ein_label.html").as_uri()
REGLER = (HIER / "regler.html").as_uri()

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
# Main-thread time of each pointer move: from the move's arrival to the end of what it causes
# (`ende`: the program's own handler on the document, or the range input's input event), with
# the styles and layout it leaves to do done at once rather than with the next frame.
SCHRITT_MESSEN = """
  window.__schritte = [];
  let anfang = 0;
  addEventListener("pointermove", () => { anfang = performance.now(); }, { capture: true });
  addEventListener("%s", () => {
    if (!anfang) return;
    document.body.offsetHeight;
    window.__schritte.push(performance.now() - anfang);
    anfang = 0;
  });
"""


def erster_frame(browser, url, merkmal):
    """Milliseconds from navigation to the first contentful paint, once `merkmal` shows."""
    seite = browser.seite()
    seite.befehl("Page.enable")
    seite.befehl("Page.navigate", url=url)
    warten_bis(lambda: seite.auswerten(merkmal), "the page shows")
    farbe = "performance.getEntriesByName('first-contentful-paint')"
    warten_bis(lambda: seite.auswerten(farbe + ".length > 0"), "a paint")
    zeit = seite.auswerten(farbe + "[0].startTime")
    browser.befehl("Target.closeTarget", targetId=seite.ziel)
    return zeit


def zug(seite, links, rechts, y, wert):
    """Milliseconds of main-thread time of a drag step, the median of a drag from x `links` to
    `rechts` in 255 steps; `wert` reads where the drag ended."""
    seite.druecken(links, y)
    for i in range(1, 256):
        seite.maus("mouseMoved", links + (rechts - links) * i / 255, y)
    seite.loslassen(rechts, y)
    if seite.auswerten(wert) != 255:
        sys.exit(f"the drag ended at {seite.auswerten(wert)}, not 255")
    return statistics.median(seite.auswerten("window.__schritte"))


def gemessen(browser, url, ende):
    seite = browser.seite()
    seite.befehl("Page.enable")
    seite.befehl("Page.addScriptToEvaluateOnNewDocument", source=SCHRITT_MESSEN % ende)
    seite.befehl("Page.navigate", url=url)
    return seite


def zug_programm(browser, url):
    seite = gemessen(browser, url, "pointermove")
    seite.form_abwarten()
    ort = seite.auswerten("(() => { const r = document.querySelector('[data-name=ScrollBar1] "
                          ".griff').getBoundingClientRect(); return [r.x, r.y, r.width]; })()")
    x, y, breite = ort
    weg = seite.auswerten("document.querySelector('[data-name=ScrollBar1]').offsetWidth") - 3 * breite
    zeit = zug(seite, x + breite / 2, x + breite / 2 + weg, y + breite / 2,
               "Number(document.querySelector('[data-name=ScrollBar1] .wert').value)")
    browser.befehl("Target.closeTarget", targetId=seite.ziel)
    return zeit


def zug_regler(browser):
    seite = gemessen(browser, REGLER, "input")
    warten_bis(lambda: seite.auswerten("!!document.getElementById('regler')"), "the baseline")
    # The native thumb sits at the left end at 0 and the right end at 255.
    links, y, breite = seite.auswerten("(() => { const r = document.getElementById('regler')"
                                       ".getBoundingClientRect(); return [r.x, r.y + r.height / 2,"
                                       " r.width]; })()")
    zeit = zug(seite, links + 8, links + breite - 8, y,
               "Number(document.getElementById('wert').textContent)")
    browser.befehl("Target.closeTarget", targetId=seite.ziel)
    return zeit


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


def zeile(was, wert, einheit, basis_was, basis, ziel):
    print(f"| {was} | {wert:.3g} {einheit} | {basis_was} | {basis:.3g} {einheit} | "
          f"{wert / basis:.2f} | {ziel} |")


def main():
    seite_pfad = pathlib.Path(sys.argv[1]).resolve()
    runden = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    url = seite_pfad.as_uri()
    daten = seite_pfad.read_bytes()
    print(f"page: {len(daten) / 1024:.0f} KiB, gzipped {len(gzip.compress(daten, 9)) / 1024:.0f} KiB"
          " (targets: 400 KB, 150 KB)")
    form = "!!document.querySelector('#programm > .form:not([hidden]) .grafik')"
    label = "document.readyState === 'complete'"
    with Chromium() as browser:
        start, start_basis, schritt, schritt_basis = [], [], [], []
        for _ in range(runden):
            start.append(erster_frame(browser, url, form))
            start_basis.append(erster_frame(browser, EIN_LABEL, label))
        for _ in range(max(3, runden // 5)):
            schritt.append(zug_programm(browser, url))
            schritt_basis.append(zug_regler(browser))
        heap, wasm = speicher(browser, url, form)
        heap_basis, _ = speicher(browser, EIN_LABEL, label)
    print("| measure | median | baseline | median | ratio | target |")
    print("|---|---|---|---|---|---|")
    zeile("navigation to the first frame with the form", statistics.median(start), "ms",
          "a static page with one label", statistics.median(start_basis), "≤ 1.5x")
    zeile("a drag step, main thread", statistics.median(schritt), "ms",
          "a range input driving one label", statistics.median(schritt_basis), "≤ 1 ms and ≤ 2x")
    zeile("JavaScript heap", heap / 2**20, "MiB", "the one-label page", heap_basis / 2**20, "report")
    print(f"WebAssembly memory: {wasm / 2**20:.2f} MiB")


if __name__ == "__main__":
    main()
