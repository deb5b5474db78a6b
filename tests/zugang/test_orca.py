#!/usr/bin/python3
"""What Debian's Orca screen reader says of the window as a blind learner uses it by keys:
start, End, typing an address and a mask, Tab through both radio groups and back to the bar.
Orca runs without a speech server and logs each utterance as "SPEECH OUTPUT: '...'"; the
transcript is printed and checked in order.
Usage (inside tests/zugang/mit-bus.sh and an X server): test_orca.py PROGRAM"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_sitzung import (Atspi, Fenster, Programm, hat, kinder, tasten,  # noqa: E402
                           tasten_fuer, text, warten)

IP, MASKE = (192, 168, 1, 10), (255, 255, 255, 0)

# In this order, with anything between them.
ERWARTET = [
    "Form1 frame.",
    "IP-Adresse, 1. Block scroll bar 0.",
    "IP-Adresse 0.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0.",
    "255",  # End
    # Tab, Tab: through both radio groups.
    "IP-Adresse panel.", "Subnetzmaske.", "selected radio button",
    "Blöcke panel.", "4. Block.", "selected radio button",
    # Shift+Tab twice: back to the bar, which tells what it edits and what the AND gave.
    "Subnetzmaske, 4. Block scroll bar 0.",
    "IP-Adresse 192.168.1.10, Subnetzmaske 255.255.255.0, Ergebnis 192.168.1.0.",
]


def cpu_zeit(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as datei:
        felder = datei.read().rsplit(")", 1)[1].split()
    return int(felder[11]) + int(felder[12])  # utime and stime


def bis_orca_ruht(orca, zeit=120.0):
    """Orca works through the window's events at its own pace; it has caught up when it has
    used no processor time for a second."""
    ende = time.monotonic() + zeit
    vorher = cpu_zeit(orca.pid)
    while time.monotonic() < ende:
        time.sleep(1.0)
        jetzt = cpu_zeit(orca.pid)
        if jetzt == vorher:
            return
        vorher = jetzt
    raise AssertionError("Orca did not come to rest")


def orca_auf_dem_bus():
    return any(a is not None and a.get_name() == "orca" for a in kinder(Atspi.get_desktop(0)))


def gesprochen(protokoll):
    with open(protokoll, encoding="utf-8", errors="replace") as datei:
        return re.findall(r"SPEECH OUTPUT: '(.*?)'", datei.read())


def der_reihe_nach(erwartet, gehoert):
    """The first expected utterance that does not follow the ones before it, or None."""
    stelle = 0
    for satz in erwartet:
        try:
            stelle = gehoert.index(satz, stelle) + 1
        except ValueError:
            return satz
    return None


def orca_starten(ablage):
    ausgabe = open(os.path.join(ablage, "orca.out"), "w+", encoding="utf-8")
    orca = subprocess.Popen(["orca", "--debug-file", os.path.join(ablage, "orca.log"),
                             "-u", os.path.join(ablage, "prefs")],
                            stdout=ausgabe, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        warten(orca_auf_dem_bus, zeit=120, was="Orca on the bus")
    except AssertionError:
        ausgabe.seek(0)
        print("Orca printed:", ausgabe.read(), file=sys.stderr)
        raise
    finally:
        ausgabe.close()
    return orca


def orca_beenden(orca):
    if orca.poll() is None:
        os.killpg(orca.pid, signal.SIGINT)  # Orca writes out its log as it ends
        try:
            orca.wait(timeout=15)
        except subprocess.TimeoutExpired:
            os.killpg(orca.pid, signal.SIGKILL)
            orca.wait()


def als_lernende_bedienen(programm, orca):
    """Each step waits until the window has taken the keys and Orca has said what it says."""
    fenster = warten(lambda: Fenster(programm.fenster), was="the window's controls")
    programm.x11_fokussieren()
    bis_orca_ruht(orca)
    folge = tasten_fuer(IP, MASKE)
    tasten(folge[0])
    warten(lambda: text(fenster.panels[0].felder[0]) == "255", was="End")
    bis_orca_ruht(orca)
    tasten(*folge[1:], verzoegerung=60)
    warten(lambda: [text(f) for f in fenster.panels[2].felder[:4]] == ["192", "168", "1", "0"]
           and fenster.leiste.get_name() == "Subnetzmaske, 4. Block", zeit=120,
           was="the typed addresses")
    bis_orca_ruht(orca)
    gewaehlt = lambda gruppe: next(k for k in kinder(gruppe)  # noqa: E731
                                   if hat(k, Atspi.StateType.CHECKED))
    for taste, ziel in (("Tab", gewaehlt(fenster.adressen)),
                        ("Tab", gewaehlt(fenster.bloecke)),
                        ("shift+Tab", gewaehlt(fenster.adressen)),
                        ("shift+Tab", fenster.leiste)):
        tasten(taste)
        warten(lambda: hat(ziel, Atspi.StateType.FOCUSED), was=f"the focus after {taste}")
        bis_orca_ruht(orca)


def main(programm_pfad):
    with tempfile.TemporaryDirectory(prefix="subnetzmaske-orca-") as ablage:
        orca = orca_starten(ablage)
        programm = None
        try:
            bis_orca_ruht(orca)
            # Qt waits 100 ms for the screen reader's answer to each key and complains on its
            # standard error whenever Orca, busy with the window's events, answers later.
            programm = Programm(programm_pfad, fehlerausgabe=subprocess.DEVNULL)
            als_lernende_bedienen(programm, orca)
        finally:
            if programm:
                programm.beenden()
            orca_beenden(orca)
        gehoert = gesprochen(os.path.join(ablage, "orca.log"))

    print("Orca said:")
    for satz in gehoert:
        print(f"  {satz!r}")
    fehlt = der_reihe_nach(ERWARTET, gehoert)
    if fehlt is not None:
        print(f"FAIL: Orca did not say {fehlt!r} in its place", file=sys.stderr)
        return 1
    print("PASS: Orca said all", len(ERWARTET), "expected utterances in order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
