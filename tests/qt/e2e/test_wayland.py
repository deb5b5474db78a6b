#!/usr/bin/python3
"""The program on Wayland, Debian's default desktop: in a headless Weston compositor it opens
its window natively with a client area of 769 x 587, titled "Form1", with the desktop entry's
name as app id (by which a dock finds the entry and its icon), and "schließen", pressed by a
screen reader's action, ends it with exit code 0. What the program asked of the compositor is
read from libwayland's protocol log (WAYLAND_DEBUG); the window through the accessibility bus.
Usage (inside tests/support/mit-bus.sh and tests/qt/e2e/mit-weston.sh): test_wayland.py ENTRY PROGRAM"""

import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from atspi_sitzung import Fenster, Programm, lage, text, warten  # noqa: E402

PROGRAMM = sys.argv.pop()
EINTRAG = sys.argv.pop()


def anfrage(protokoll, name):
    """The string argument of each such request to the window's toplevel in libwayland's log,
    which names the object xdg_toplevel@14 in 1.21 and xdg_toplevel#14 in 1.23."""
    return re.findall(rf'xdg_toplevel[@#]\d+\.{name}\("(.*?)"\)', protokoll)


class Wayland(unittest.TestCase):
    def test_fenster_titel_app_id_und_schliessen(self):
        protokoll = tempfile.NamedTemporaryFile(prefix="subnetzmaske-wayland-", suffix=".log")
        programm = Programm(PROGRAMM, {"WAYLAND_DEBUG": "client"}, fehlerausgabe=protokoll)
        self.addCleanup(programm.beenden)
        fenster = warten(lambda: Fenster(programm.fenster), was="the window's controls")

        self.assertEqual(programm.fenster.get_name(), "Form1")
        self.assertEqual(lage(programm.fenster)[2:], (769, 587))
        self.assertEqual(text(fenster.panels[0].felder[0]), "0")

        fenster.knoepfe[1].do_action(0)  # "schließen"
        self.assertEqual(programm.warten_auf_ende(), 0)

        with open(protokoll.name, encoding="utf-8", errors="replace") as datei:
            anfragen = datei.read()
        self.assertNotIn("wl_shell", anfragen, "not through the deprecated shell")
        self.assertEqual(anfrage(anfragen, "set_title"), ["Form1"])
        app_id = os.path.basename(EINTRAG).removesuffix(".desktop")
        self.assertEqual(anfrage(anfragen, "set_app_id"), [app_id])


if __name__ == "__main__":
    unittest.main(verbosity=2)
