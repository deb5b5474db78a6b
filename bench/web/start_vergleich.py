#!/usr/bin/python3
"""The start of two or more builds of the page, side by side: each loaded in turns with the
static page of the finished form (made from the first), in headless Chromium and Firefox;
medians of the first contentful paint and of ready against the static form's first paint, and
of ready less the page's own first paint. Then, in Chromium, traced loads: the main thread's
task that runs the program (the one that makes the module's instance), split into compiling on
the main thread, making the instance, compiling functions at their first call and the rest
(main, with Emscripten's start of it), and the time from that task's end to ready.
Usage: start_vergleich.py RUNDEN SEITE.html SEITE.html..."""

import collections
import pathlib
import statistics
import sys
import tempfile

import bench_seite
from bench_seite import BEREIT, FCP

# The trace's events that are compiling and making the instance.
WASM = {"compile on the main thread": "wasm.SyncCompile", "instance": "wasm.SyncInstantiate",
        "functions compiled at their first call": "wasm.CompileLazy"}


def starts(lauf, seiten, statisch, runden):
    """Each page's medians of first paint and ready, in ms, and the static form's first paint."""
    werte = collections.defaultdict(list)
    for _ in range(runden):
        for seite in seiten:
            fcp, bereit = lauf.zeiten(seite, [FCP, BEREIT])
            werte[seite].append((fcp, bereit, bereit - fcp))
        werte["statisch"] += lauf.zeiten(statisch, [FCP])
    medianen = {s: [statistics.median(r) for r in zip(*werte[s])] for s in seiten}
    return medianen, statistics.median(werte["statisch"])


def aufteilung(browser, seite):
    """The traced load's split of the program's task, in ms."""
    def laden():
        ziel = browser.seite()
        ziel.befehl("Page.navigate", url=seite)
        bench_seite.warten_bis(lambda: ziel.auswerten(
            f"[performance.getEntriesByName('{BEREIT}'), performance.getEntriesByName('{FCP}')]"
            ".every((e) => e.length > 0)"), "ready")
        browser.befehl("Target.closeTarget", targetId=ziel.ziel)

    ereignisse, haupt = bench_seite.Chromium_lauf(browser).spur_ereignisse(
        laden, ["devtools.timeline", "v8.wasm", "blink.user_timing"])
    eigene = [e for e in ereignisse if (e.get("pid"), e.get("tid")) in haupt and e.get("ph") == "X"]
    instanz = next(e for e in eigene if e["name"] == WASM["instance"])
    eigene = [e for e in eigene if (e["pid"], e["tid"]) == (instanz["pid"], instanz["tid"])]
    aufgabe = max((e for e in eigene if e["ts"] <= instanz["ts"] <= e["ts"] + e["dur"]),
                  key=lambda e: e["dur"])
    ende = aufgabe["ts"] + aufgabe["dur"]
    teile = {teil: sum(e["dur"] for e in eigene if e["name"] == name and
                       aufgabe["ts"] <= e["ts"] < ende) / 1000 for teil, name in WASM.items()}
    teile["the rest: main and Emscripten's start"] = aufgabe["dur"] / 1000 - sum(teile.values())
    marke = next(e["ts"] for e in ereignisse if e.get("name") == BEREIT)
    teile["from the task's end to ready"] = (marke - ende) / 1000
    return {"the program's task": aufgabe["dur"] / 1000, **teile}


def main():
    runden = int(sys.argv[1])
    seiten = [pathlib.Path(p).resolve().as_uri() for p in sys.argv[2:]]
    bench_seite.test_firefox.EINSTELLUNGEN["privacy.reduceTimerPrecision"] = False
    with tempfile.TemporaryDirectory() as ordner, bench_seite.Chromium() as browser, \
            bench_seite.test_firefox.Firefox(kopflos=True) as fx:
        fx.befehl("browsingContext.setViewport", context=fx.tab,
                  viewport=bench_seite.test_firefox.VIEWPORT, devicePixelRatio=1)
        statisch, _ = bench_seite.statische_formen(browser, seiten[0], ordner)
        for lauf in (bench_seite.Chromium_lauf(browser), bench_seite.Firefox_lauf(fx)):
            medianen, basis = starts(lauf, seiten, statisch, runden)
            print(f"\n{lauf.name}, the static form's first contentful paint {basis:.1f} ms:")
            for seite, (fcp, bereit, abstand) in medianen.items():
                print(f"- {pathlib.Path(seite).name}: first paint {fcp / basis:.2f}, ready "
                      f"{bereit / basis:.2f}, ready {abstand:.1f} ms after its first paint")
        print("\nChromium's trace, the program's task, medians in ms:")
        for seite in seiten:
            reihen = collections.defaultdict(list)
            for _ in range(runden):
                for teil, zeit in aufteilung(browser, seite).items():
                    reihen[teil].append(zeit)
            print(f"- {pathlib.Path(seite).name}: " +
                  ", ".join(f"{teil} {statistics.median(z):.2f}" for teil, z in reihen.items()))


if __name__ == "__main__":
    main()
