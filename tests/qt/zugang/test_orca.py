#!/usr/bin/python3
"""What Debian's Orca screen reader says of the window as a blind learner uses it by keys:
start, End, typing an address and a mask, Tab through both radio groups and back to the bar.
Each step waits just until Orca has said what the step makes it say (in order, with anything
between); the transcript is printed, and the test is skipped where Orca cannot run beside
another (tests/support/orca_sitzung.py).
Usage (inside tests/support/mit-bus.sh and an X server): test_orca.py PROGRAM"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from atspi_sitzung import (Atspi, Fenster, Programm, hat, kinder, tasten,  # noqa: E402
                           tasten_fuer, text, warten)
from orca_sitzung import (ECHO, GEDULD, Ansage, Wahlweise, bereich, mit_orca,  # noqa: E402
                          prozent, radiogruppe)

IP, MASKE = (192, 168, 1, 10), (255, 255, 255, 0)


def leiste(name, zahl):
    return bereich(name, "scroll bar", zahl, 255)


def als_lernende_bedienen(programm, mitschrift):
    """Each step waits until the window has taken the keys and Orca has said what it says."""
    fenster = warten(lambda: Fenster(programm.fenster), was="the window's controls")
    programm.x11_fokussieren()
    mitschrift.erwarten(Ansage("Form1", Wahlweise("frame")), leiste("IP-Adresse, 1. Block", 0),
                        Ansage("IP-Adresse 0.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"),
                        seit=0, was="the window opening")

    folge = tasten_fuer(IP, MASKE)
    anfang = mitschrift.stand()
    tasten(folge[0])
    warten(lambda: text(fenster.panels[0].felder[0]) == "255", was="End")
    mitschrift.erwarten(Ansage("255", prozent(255, 255)), seit=anfang, was="End")

    anfang = mitschrift.stand()
    tasten(*folge[1:], verzoegerung=60)
    warten(lambda: [text(f) for f in fenster.panels[2].felder[:4]] == ["192", "168", "1", "0"]
           and fenster.leiste.get_name() == "Subnetzmaske, 4. Block", zeit=GEDULD,
           was="the typed addresses")
    mitschrift.erwarten(*(ECHO[t] for t in folge[1:] if t in ECHO), seit=anfang,
                        was="each Tab and Shift+Tab of the typing")
    mitschrift.vergessen_abwarten()

    gewaehlt = lambda gruppe: next(k for k in kinder(gruppe)  # noqa: E731
                                   if hat(k, Atspi.StateType.CHECKED))
    adresse = radiogruppe("IP-Adresse", "Subnetzmaske")
    for taste, ziel, erwartet in (
            ("Tab", gewaehlt(fenster.adressen), adresse),
            ("Tab", gewaehlt(fenster.bloecke), radiogruppe("Blöcke", "4. Block")),
            ("shift+Tab", gewaehlt(fenster.adressen), adresse),
            # Back on the bar, which tells what it edits and what the AND gave.
            ("shift+Tab", fenster.leiste, (leiste("Subnetzmaske, 4. Block", 0),
                                           Ansage("IP-Adresse 192.168.1.10, Subnetzmaske "
                                                  "255.255.255.0, Ergebnis 192.168.1.0")))):
        anfang = mitschrift.stand()
        tasten(taste)
        warten(lambda: hat(ziel, Atspi.StateType.FOCUSED), was=f"the focus after {taste}")
        mitschrift.erwarten(*erwartet, seit=anfang, was=taste)


def main(programm_pfad):
    def bedienen(mitschrift):
        # Qt waits 100 ms for the screen reader's answer to each key and complains on its
        # standard error whenever Orca, busy with the window's events, answers later.
        programm = Programm(programm_pfad, fehlerausgabe=subprocess.DEVNULL)
        try:
            als_lernende_bedienen(programm, mitschrift)
        finally:
            programm.beenden()

    return mit_orca(bedienen)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
