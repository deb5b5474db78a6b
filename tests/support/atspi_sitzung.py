"""The program as an assistive technology meets it: started with its accessibility on, found
on the accessibility bus by its process id, its objects told apart by role and position, and
driven with real key presses (xdotool). Runs on a private session bus (tests/support/mit-bus.sh)
and a display of its own."""

import os
import signal
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

GEDULD = 60.0  # seconds; generous for a loaded machine and the sanitizer build


def warten(bedingung, zeit=GEDULD, was="condition"):
    """Runs the event loop until bedingung() is true; fails after `zeit` seconds."""
    ende = time.monotonic() + zeit
    kontext = GLib.MainContext.default()
    while True:
        while kontext.iteration(False):
            pass
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        if time.monotonic() > ende:
            raise AssertionError(f"timed out waiting for {was}")
        time.sleep(0.05)


def kinder(objekt):
    return [objekt.get_child_at_index(i) for i in range(objekt.get_child_count())]


def alle(objekt, rolle):
    """Every descendant of `objekt` with the role, in tree order."""
    gefunden = []
    for kind in kinder(objekt):
        if kind is None:
            continue
        if kind.get_role() == rolle:
            gefunden.append(kind)
        gefunden.extend(alle(kind, rolle))
    return gefunden


def anwendung(prozess_id):
    """The application that the process put on the bus; None while there is none."""
    for kandidat in kinder(Atspi.get_desktop(0)):
        if kandidat is not None and kandidat.get_process_id() == prozess_id:
            return kandidat
    return None


def in_der_seite(prozess_id, rolle):
    """Every object of the role in the web pages of a browser's process, waited for until there
    is one: the browser puts a page's objects on the bus after the page has shown."""
    def finden():
        browser = anwendung(prozess_id)
        return browser and [o for seite in alle(browser, Atspi.Role.DOCUMENT_WEB)
                            for o in alle(seite, rolle)]
    return warten(finden, was=f"a {rolle.value_nick} in a page of process {prozess_id}")


def direkt(objekt, rolle):
    return [k for k in kinder(objekt) if k is not None and k.get_role() == rolle]


def lage(objekt):
    """(x, y, width, height) in the window's coordinates."""
    e = objekt.get_extents(Atspi.CoordType.WINDOW)
    return (e.x, e.y, e.width, e.height)


def nach_lage(objekte):
    """Top to bottom, then left to right."""
    return sorted(objekte, key=lambda o: (lage(o)[1], lage(o)[0]))


def text(objekt):
    """The object's text, or None where it has no text interface. Through the interface itself:
    PyGObject 3.50 resolves objekt.get_text to the accessible's deprecated getter of the
    interface, which takes no range."""
    if "Text" not in objekt.get_interfaces():
        return None
    return Atspi.Text.get_text(objekt, 0, Atspi.Text.get_character_count(objekt))


def hat(objekt, zustand):
    return objekt.get_state_set().contains(zustand)


def tasten(*tasten_folge, verzoegerung=20):
    subprocess.run(["xdotool", "key", "--delay", str(verzoegerung), *tasten_folge], check=True)


class Programm:
    """The program under test, started in a process group of its own and ended with it."""

    def __init__(self, pfad, umgebung=None, fehlerausgabe=None):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(umgebung or {}))
        self.prozess = subprocess.Popen([pfad], env=env, stderr=fehlerausgabe,
                                        start_new_session=True)
        self.anwendung = warten(lambda: anwendung(self.prozess.pid), was="the program on the bus")
        self.fenster = warten(lambda: direkt(self.anwendung, Atspi.Role.FRAME),
                              was="its window on the bus")[0]

    def x11_fokussieren(self):
        fenster = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(self.prozess.pid), "--name", "^Form1$"],
                                 check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster], check=True)

    def warten_auf_ende(self, zeit=GEDULD):
        return self.prozess.wait(timeout=zeit)

    def beenden(self):
        if self.prozess.poll() is None:
            os.killpg(self.prozess.pid, signal.SIGKILL)
            self.prozess.wait()


class Fenster:
    """The window's controls, found by role and place, not by the names under test."""

    def __init__(self, frame):
        ausgabe, eingabe = nach_lage(direkt(frame, Atspi.Role.PANEL))
        self.panels = [Panel(p) for p in nach_lage(direkt(ausgabe, Atspi.Role.PANEL))]
        self.leiste = direkt(eingabe, Atspi.Role.SCROLL_BAR)[0]
        self.adressen, self.bloecke = sorted(direkt(eingabe, Atspi.Role.PANEL),
                                             key=lambda o: lage(o)[0])
        self.knoepfe = nach_lage(direkt(eingabe, Atspi.Role.PUSH_BUTTON))


class Panel:
    def __init__(self, box):
        self.box = box
        beschriftungen = direkt(box, Atspi.Role.LABEL)
        oberste = min(lage(b)[1] for b in beschriftungen)
        # The digits stand in the top row, one per bit column from left to right.
        self.ziffern = sorted((b for b in beschriftungen if lage(b)[1] == oberste),
                              key=lambda o: lage(o)[0])
        self.texte = nach_lage(b for b in beschriftungen if lage(b)[1] != oberste)
        self.lampen = sorted(direkt(box, Atspi.Role.CHECK_BOX), key=lambda o: lage(o)[0])
        self.felder = nach_lage(direkt(box, Atspi.Role.TEXT))


def bits(adresse):
    """The 32 bits of a dotted address, most significant first."""
    return [(oktett >> (7 - i)) & 1 for oktett in adresse for i in range(8)]


def tasten_fuer(ip, maske):
    """Keys that type both addresses, starting on the scroll bar at IP block 1 with all zero,
    as a learner does: End and Left (or Right) on the bar, Tab to the block group and Down,
    Shift+Tab back. Ends on the bar with block 4 of the mask chosen."""
    folge = []

    def block_setzen(wert):
        folge.extend(["End"] + ["Left"] * (255 - wert) if wert > 127 else ["Right"] * wert)

    for adresse, erste in ((ip, True), (maske, False)):
        if not erste:
            folge.extend(["Tab", "Down", "shift+Tab"])  # the mask; its block 1 is chosen
        for block, wert in enumerate(adresse):
            if block > 0:
                folge.extend(["Tab", "Tab", "Down", "shift+Tab", "shift+Tab"])
            block_setzen(wert)
    return folge
