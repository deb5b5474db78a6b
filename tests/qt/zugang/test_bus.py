#!/usr/bin/python3
"""The window as a screen reader reads it over the AT-SPI accessibility bus, with libatspi:
names, texts, roles and states of every panel and input, compared with what the window must
show for the addresses typed by key, and the change events that carry new values.
Usage (inside tests/support/mit-bus.sh and an X server): test_bus.py PROGRAM"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from atspi_sitzung import (Atspi, Fenster, Programm, bits, hat, lage, tasten,  # noqa: E402
                           tasten_fuer, text, warten)

PROGRAMM = sys.argv.pop()
PANELS = ["IP-Adresse", "Subnetzmaske", "Ergebnis der logischen UND's"]
IP, MASKE = (192, 168, 1, 10), (255, 255, 255, 0)
UND = tuple(a & m for a, m in zip(IP, MASKE))


def beschreibung(ip, maske, und):
    punktiert = lambda a: ".".join(map(str, a))  # noqa: E731
    return (f"IP-Adresse {punktiert(ip)}, Subnetzmaske {punktiert(maske)}, "
            f"Ergebnis {punktiert(und)}")


class Bus(unittest.TestCase):
    def setUp(self):
        self.programm = Programm(PROGRAMM)
        self.addCleanup(self.programm.beenden)
        self.fenster = warten(lambda: Fenster(self.programm.fenster), was="the window's controls")

    def panels_pruefen(self, adressen):
        """Every digit, marker and field of the three panels as the addresses dictate."""
        for panel, name, adresse in zip(self.fenster.panels, PANELS, adressen):
            self.assertEqual(panel.box.get_name(), name)
            self.assertEqual((len(panel.ziffern), len(panel.lampen), len(panel.texte),
                              len(panel.felder)), (32, 32, 8, 8))
            for p, (ziffer, lampe, bit) in enumerate(zip(panel.ziffern, panel.lampen,
                                                         bits(adresse)), start=1):
                bit_name = f"{name}, {(p - 1) // 8 + 1}. Block, Bit {(p - 1) % 8 + 1}"
                self.assertEqual((ziffer.get_name(), text(ziffer)), (bit_name, str(bit)))
                self.assertEqual(lampe.get_name(), bit_name + ", Lampe")
                self.assertEqual(hat(lampe, Atspi.StateType.CHECKED), bit == 1, bit_name)
                self.assertTrue(hat(lampe, Atspi.StateType.READ_ONLY), bit_name)
                # The marker stands under its digit.
                self.assertEqual(lage(lampe)[0], lage(ziffer)[0], bit_name)
            for i, beschriftung in enumerate(panel.texte):
                art = "Dezimal" if i < 4 else "Hexadezimal"
                erwartet = f"{i % 4 + 1}. Block {art}:"
                self.assertEqual((beschriftung.get_name(), text(beschriftung)), (erwartet, erwartet))
            felder = [text(f) for f in panel.felder]
            self.assertEqual(felder, [str(o) for o in adresse] + [f"{o:X}" for o in adresse])
            self.assertEqual([f.get_name() for f in panel.felder],
                             [f"{name}, {i % 4 + 1}. Block {'dezimal' if i < 4 else 'hexadezimal'}"
                              for i in range(8)])

    def test_beim_start(self):
        f = self.fenster
        self.assertEqual(self.programm.fenster.get_name(), "Form1")
        self.assertEqual(lage(self.programm.fenster)[2:], (769, 587))
        self.panels_pruefen([(0,) * 4] * 3)
        self.assertEqual([f.adressen.get_name(), f.bloecke.get_name()], ["IP-Adresse", "Blöcke"])
        self.assertEqual([k.get_name() for k in f.knoepfe], ["Reset", "schließen"])
        self.assertEqual(f.leiste.get_name(), "IP-Adresse, 1. Block")
        self.assertEqual(f.leiste.get_description(), beschreibung((0,) * 4, (0,) * 4, (0,) * 4))
        self.assertEqual(f.leiste.get_current_value(), 0)

    def test_getippte_adressen_und_ihre_ereignisse(self):
        # What a screen reader learns from events alone, by object (role and place).
        gehoert = {}

        def ereignis(e):
            schluessel = (e.source.get_role(), lage(e.source))
            if e.type.startswith("object:text-changed:insert"):
                gehoert[schluessel] = e.any_data
            elif e.type.startswith("object:state-changed:checked"):
                gehoert[schluessel] = e.detail1
            elif e.type.startswith("object:property-change:accessible-name"):
                # Qt's bridge sends the object, not the text: what a client reads on the event.
                gehoert[(schluessel, e.type)] = e.source.get_name()
            elif e.type.startswith("object:property-change:accessible-description"):
                gehoert[(schluessel, e.type)] = e.source.get_description()

        zuhoerer = Atspi.EventListener.new(ereignis)
        for art in ("object:text-changed", "object:state-changed",
                    "object:property-change:accessible-name",
                    "object:property-change:accessible-description"):
            zuhoerer.register(art)
            self.addCleanup(zuhoerer.deregister, art)

        self.programm.x11_fokussieren()
        tasten(*tasten_fuer(IP, MASKE))
        f = self.fenster
        warten(lambda: [text(x) for x in f.panels[2].felder[:4]] == ["192", "168", "1", "0"]
               and f.leiste.get_name() == "Subnetzmaske, 4. Block", was="the typed addresses")
        self.panels_pruefen([IP, MASKE, UND])
        self.assertEqual(f.leiste.get_description(), beschreibung(IP, MASKE, UND))

        # Every digit, marker and field that changed said so in its last event.
        for panel, adresse in zip(f.panels, (IP, MASKE, UND)):
            for ziffer, lampe, bit in zip(panel.ziffern, panel.lampen, bits(adresse)):
                if bit:
                    self.assertEqual(gehoert.get((ziffer.get_role(), lage(ziffer))), "1")
                    self.assertEqual(gehoert.get((lampe.get_role(), lage(lampe))), 1)
            for feld in panel.felder:
                if text(feld) != "0":
                    self.assertEqual(gehoert.get((feld.get_role(), lage(feld))), text(feld))
        leiste = (f.leiste.get_role(), lage(f.leiste))
        self.assertEqual(gehoert.get((leiste, "object:property-change:accessible-description")),
                         beschreibung(IP, MASKE, UND))
        self.assertEqual(gehoert.get((leiste, "object:property-change:accessible-name")),
                         "Subnetzmaske, 4. Block")

    def test_reset_und_schliessen_durch_ihre_aktion(self):
        f = self.fenster
        f.leiste.set_current_value(200)
        warten(lambda: text(f.panels[0].felder[0]) == "200", was="200 in block 1")
        reset, schliessen = f.knoepfe
        reset.do_action(0)
        warten(lambda: text(f.panels[0].felder[0]) == "0", was="the reset")
        self.panels_pruefen([(0,) * 4] * 3)
        schliessen.do_action(0)
        self.assertEqual(self.programm.warten_auf_ende(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
