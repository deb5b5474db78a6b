"""Debian's Orca screen reader, run beside a program under test as a blind learner hears it.
Orca runs without a speech server and logs each utterance as "SPEECH OUTPUT: '...'". Its log
goes to a pseudo-terminal, on which Orca writes every line as it is logged, so each step waits
just until Orca has said what the step makes it say (in order, with anything between), however
slowly a busy machine lets it work.
Orca refuses to start beside another Orca of the same user, which it looks for with pgrep: the
user's own screen reader, or another run's. It runs in a process namespace of its own, where it
sees only itself; where the run may make none and another Orca is running, the test is skipped.
It runs inside tests/support/mit-bus.sh and an X server."""

import os
import pty
import re
import signal
import subprocess
import sys
import tempfile
import threading
import tty

from atspi_sitzung import warten

GEDULD = 120.0  # seconds for Orca to say a step's utterances, on a machine busy with other tests
UEBERSPRUNGEN = 77  # ctest's SKIP_RETURN_CODE for this test
# Orca's echo of the keys that move the focus, by which it shows that it has taken them.
ECHO = {"Tab": "tab ", "shift+Tab": "left shift "}
# An own process namespace, as root or else as an unprivileged user in a user namespace.
NAMENSRAEUME = (["unshare", "--pid", "--mount-proc", "--kill-child"],
                ["unshare", "--map-current-user", "--pid", "--mount-proc", "--kill-child"])


class Mitschrift:
    """Orca's utterances as it logs them. Orca line-buffers its debug log when the log is a
    terminal, so the log is a pseudo-terminal, read as Orca writes it."""

    def __init__(self):
        self._leser, self._schreiber = pty.openpty()
        tty.setraw(self._schreiber)  # lines as Orca writes them, without a carriage return
        self.pfad = os.ttyname(self._schreiber)
        self._saetze = []
        self._sperre = threading.Lock()
        self._faden = threading.Thread(target=self._lesen, daemon=True)
        self._faden.start()

    def _lesen(self):
        rest = b""
        while True:
            try:
                stueck = os.read(self._leser, 65536)
            except OSError:  # every writer has closed the terminal
                break
            if not stueck:
                break
            *zeilen, rest = (rest + stueck).split(b"\n")
            neu = [s for z in zeilen
                   for s in re.findall(r"SPEECH OUTPUT: '(.*?)'", z.decode("utf-8", "replace"))]
            with self._sperre:
                self._saetze.extend(neu)

    def saetze(self):
        with self._sperre:
            return list(self._saetze)

    def stand(self):
        """How many utterances Orca has made so far."""
        return len(self.saetze())

    def erwarten(self, *erwartet, seit, was):
        """Waits until Orca has said the utterances in this order after its first `seit`."""
        def gesagt():
            stelle = seit
            gehoert = self.saetze()
            for satz in erwartet:
                try:
                    stelle = gehoert.index(satz, stelle) + 1
                except ValueError:
                    return False
            return True
        warten(gesagt, zeit=GEDULD, was=f"Orca to say {list(erwartet)} ({was})")

    def schliessen(self):
        """After Orca has ended: the last lines, then the terminal closed."""
        os.close(self._schreiber)
        self._faden.join(timeout=10)
        os.close(self._leser)


def prozessraum():
    """The command prefix that gives Orca a process namespace of its own, or None."""
    for vorsatz in NAMENSRAEUME:
        if subprocess.run(vorsatz + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return vorsatz
    return None


def andere_orcas():
    """The process ids of Orcas of this user, as Orca itself looks for them."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()


def orca_starten(vorsatz, ablage, mitschrift):
    ausgabe = open(os.path.join(ablage, "orca.out"), "w+", encoding="utf-8")
    orca = subprocess.Popen(vorsatz + ["orca", "--debug-file", mitschrift.pfad,
                                       "-u", os.path.join(ablage, "prefs")],
                            stdout=ausgabe, stderr=subprocess.STDOUT, start_new_session=True)

    def bereit():
        if orca.poll() is not None:
            raise AssertionError(f"Orca ended with exit code {orca.returncode}")
        return "Screen reader on." in mitschrift.saetze()
    try:
        warten(bereit, zeit=GEDULD, was="Orca to say that it is on")
    except AssertionError:
        ausgabe.seek(0)
        print("Orca printed:", ausgabe.read(), file=sys.stderr)
        orca_beenden(orca)
        raise
    finally:
        ausgabe.close()
    return orca


def orca_beenden(orca):
    """Its transcript has been read as it went, so Orca (and its namespace) ends at once."""
    if orca.poll() is None:
        os.killpg(orca.pid, signal.SIGKILL)
    orca.wait()


def mit_orca(bedienen):
    """Runs `bedienen(mitschrift)` with Orca listening and what it says taken down; prints what
    Orca said and returns the test's exit code. Skipped where another Orca of this user runs
    and this run may not give its own a process namespace."""
    vorsatz = prozessraum()
    if vorsatz is None:
        andere = andere_orcas()
        if andere:
            print(f"SKIP: another Orca of this user is running (process {', '.join(andere)}), "
                  "beside which Orca refuses to start, and this run may not give it a process "
                  "namespace of its own (unshare --pid, or with --map-current-user)",
                  file=sys.stderr)
            return UEBERSPRUNGEN
        vorsatz = []

    mitschrift = Mitschrift()
    try:
        with tempfile.TemporaryDirectory(prefix="subnetzmaske-orca-") as ablage:
            orca = orca_starten(vorsatz, ablage, mitschrift)
            try:
                bedienen(mitschrift)
            finally:
                orca_beenden(orca)
    except AssertionError as fehler:
        print(f"FAIL: {fehler}", file=sys.stderr)
        return 1
    finally:
        mitschrift.schliessen()
        print("Orca said:")
        for satz in mitschrift.saetze():
            print(f"  {satz!r}")
    print("PASS: Orca said what each step makes it say, in order")
    return 0
