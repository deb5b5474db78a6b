"""The input scenarios that the window's tests play on every platform, each through its own
input (eingabe_szenarien.json beside this file, whose "legende" says what each field means;
the Qt test reads the same table)."""

import json
import os

TABELLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "eingabe_szenarien.json")
# What a step expects of the window after it.
ERWARTUNG = ("position", "position_zwischen", "adressen", "bloecke", "ip", "maske")
# The window as it opens.
START = {"position": 0, "adressen": 0, "bloecke": 0, "ip": [0] * 4, "maske": [0] * 4}


def adressen(erwartet, position):
    """The address and the mask a step expects, with the bar's position where it names it."""
    return tuple([position if w == "position" else w for w in erwartet[a]] for a in ("ip", "maske"))


def spielen(sitzung, eingeben, pruefen, vorher=None, danach=None):
    """Plays the scenarios of a session, "tastatur" or "maus", from the window as it opens: each
    step's input by eingeben(schritt), then pruefen(schritt, erwartet, unveraendert, was) with
    what the step expects, whether that is what the step before left (the step changes
    nothing) and the step's name for a failure; after a scenario's last step,
    danach(erwartet, was). `vorher` maps a scenario's name to what the test does before it,
    after which nothing is known of what the window was left at."""
    with open(TABELLE, encoding="utf-8") as datei:
        szenarien = json.load(datei)[sitzung]
    zuletzt = START
    for szenario in szenarien:
        if szenario["name"] in (vorher or {}):
            vorher[szenario["name"]]()
            zuletzt = None
        for nummer, schritt in enumerate(szenario["schritte"], 1):
            erwartet = {k: schritt[k] for k in ERWARTUNG if k in schritt}
            eingeben(schritt)
            pruefen(schritt, erwartet, erwartet == zuletzt,
                    f"{szenario['name']}, step {nummer}: {szenario['was']}")
            zuletzt = erwartet
        if danach:
            danach(zuletzt, f"{szenario['name']}: {szenario['was']}")
