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
ECHO = {"Tab": "tab", "shift+Tab": "left shift"}
# The most utterances in which an Orca says what another says in one.
ZUSAMMEN = 3
# What Orca 48 logs when it drops what it made of the objects (Mitschrift.vergessen_abwarten).
GELEERT = "GENERATOR: Clearing cache."
# An own process namespace, as root or else as an unprivileged user in a user namespace.
NAMENSRAEUME = (["unshare", "--pid", "--mount-proc", "--kill-child"],
                ["unshare", "--map-current-user", "--pid", "--mount-proc", "--kill-child"])


class Wahlweise(str):
    """A part of an utterance that one Orca says and another leaves out: a role's words, a
    value's percentage."""


class Ansage:
    """What Orca says of an object, in one utterance or in a few that follow each other: the
    parts in this order, one space apart, each said as given or, where it is Wahlweise, perhaps
    left out. The name, value and state words must be there; Orca 43 says "Form1 frame.",
    "Subnetzmaske." and "selected radio button", Orca 48 "Form1 frame" and "Subnetzmaske
    selected radio button.", and adds a slider's percentage. Spaces around an utterance and its
    closing full stop are not heard as words."""

    def __init__(self, *teile):
        self._muster = re.compile("".join(
            f"(?:{re.escape(t)} )?" if isinstance(t, Wahlweise) else f"{re.escape(t)} "
            for t in teile))
        self._lesbar = " ".join(f"[{t}]" if isinstance(t, Wahlweise) else t for t in teile)

    def passt(self, saetze):
        """Whether these utterances, one after the other, say it."""
        woerter = "".join(satz.strip().removesuffix(".").strip() + " " for satz in saetze)
        return self._muster.fullmatch(woerter) is not None

    def __repr__(self):
        return repr(self._lesbar)


def prozent(zahl, hoechster):
    """What Orca 48 adds to a range's value: the whole percent of the range from 0 to
    `hoechster` that it is."""
    return Wahlweise(f"{zahl * 100 // hoechster} percent")


def bereich(name, rolle, zahl, hoechster):
    """A range control (a scroll bar, a slider) told: its name, role and value."""
    return Ansage(name, Wahlweise(rolle), str(zahl), prozent(zahl, hoechster))


def radiogruppe(name, gewaehlt):
    """A radio group entered: its name and role, then the chosen item's name and that it is
    selected. Where both have one name, Orca 48 says it of the item alone."""
    gruppe = Ansage(Wahlweise(name), "panel") if name == gewaehlt else \
        Ansage(name, Wahlweise("panel"))
    return gruppe, Ansage(gewaehlt, "selected", Wahlweise("radio button"))


class Mitschrift:
    """Orca's utterances as it logs them. Orca line-buffers its debug log when the log is a
    terminal, so the log is a pseudo-terminal, read as Orca writes it."""

    def __init__(self):
        self._leser, self._schreiber = pty.openpty()
        tty.setraw(self._schreiber)  # lines as Orca writes them, without a carriage return
        self.pfad = os.ttyname(self._schreiber)
        self._saetze = []
        self._geleert = 0  # how often Orca has dropped what it made of the objects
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
            texte = [z.decode("utf-8", "replace") for z in zeilen]
            neu = [s for t in texte for s in re.findall(r"SPEECH OUTPUT: '(.*?)'", t)]
            geleert = sum(GELEERT in t for t in texte)
            with self._sperre:
                self._saetze.extend(neu)
                self._geleert += geleert

    def saetze(self):
        with self._sperre:
            return list(self._saetze)

    def stand(self):
        """How many utterances Orca has made so far."""
        return len(self.saetze())

    def erwarten(self, *erwartet, seit, was):
        """Waits until Orca has said these, in this order (with anything between), after its
        first `seit` utterances: each an Ansage or the words of one."""
        erwartet = [a if isinstance(a, Ansage) else Ansage(a) for a in erwartet]
        warten(lambda: gesagt(erwartet, self.saetze()[seit:]), zeit=GEDULD,
               was=f"Orca to say {erwartet} ({was})")

    def vergessen_abwarten(self):
        """Orca 48 keeps what it made of an object, such as its description, for up to two
        seconds, and tells it so when it is focused again within them, though it has changed
        since. After a change, this waits as a learner's pause does: until Orca has next dropped
        all that, which it logs every two seconds from its start. Orca 43 keeps nothing and logs
        no such line."""
        with self._sperre:
            bisher = self._geleert
        if bisher:
            warten(lambda: self._geleert > bisher, zeit=GEDULD,
                   was="Orca to drop what it made of the objects")

    def schliessen(self):
        """After Orca has ended: the last lines, then the terminal closed."""
        os.close(self._schreiber)
        self._faden.join(timeout=10)
        os.close(self._leser)


def gesagt(erwartet, gehoert):
    """Whether the Ansagen come in this order in the utterances, with anything between: each
    one where it ends first."""
    stelle = 0
    for ansage in erwartet:
        stelle = next((ende for ende in range(stelle + 1, len(gehoert) + 1)
                       if any(ansage.passt(gehoert[anfang:ende])
                              for anfang in range(max(stelle, ende - ZUSAMMEN), ende))), None)
        if stelle is None:
            return False
    return True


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
