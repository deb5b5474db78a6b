#!/usr/bin/python3
"""The Windows installer's database as msitools reads it: a German package for 64-bit Windows,
for all users of the machine, without a dialogue or a restart, that installs the program and
its licence under Program Files and a shortcut in the Start menu of all users, lists the
product under "Apps and features" with its publisher, version and icon, and replaces earlier
versions.
Built again from the same files, elsewhere and later, it is the same package, byte for byte.
Usage: inhalt.py PACKAGE.msi PROGRAM.exe VERSION LICENSE ICON.ico MSI_BAUEN"""

import calendar
import filecmp
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from pruefmittel import (inhaber, msi_eigenschaften, msi_tabelle, msi_zusammenfassung, msiinfo,
                         spaetere_version, startmenue_im_paket)

PAKET, PROGRAMM, VERSION, LIZENZ, SYMBOL, MSI_BAUEN = sys.argv[1:7]
del sys.argv[1:7]

GUID = re.compile(r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}")
KOMPONENTE_64_BIT = 0x100
NUR_ERKENNEN = 0x2
HOECHSTE_EINGESCHLOSSEN = 0x200
BAUM = os.path.dirname(os.path.dirname(os.path.abspath(MSI_BAUEN)))


def quelldatum():
    """The date the package is to carry: SOURCE_DATE_EPOCH, else the last commit's."""
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    return int(subprocess.run(["git", "-C", BAUM, "log", "-1", "--format=%ct"], check=True,
                              capture_output=True, text=True).stdout)


def cabinet_daten(cab):
    """Name and time (UTC, to two seconds, as MS-DOS counts) of each file in a cabinet."""
    assert cab[:4] == b"MSCF"
    stelle, = struct.unpack_from("<I", cab, 16)
    anzahl, = struct.unpack_from("<H", cab, 28)
    daten = {}
    for _ in range(anzahl):
        datum, uhrzeit = struct.unpack_from("<HH", cab, stelle + 10)
        ende = cab.index(b"\0", stelle + 16)
        daten[cab[stelle + 16:ende].decode()] = calendar.timegm(
            ((datum >> 9) + 1980, datum >> 5 & 15, datum & 31,
             uhrzeit >> 11, uhrzeit >> 5 & 63, (uhrzeit & 31) * 2))
        stelle = ende + 1
    return daten


class Paket(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.eigenschaften = msi_eigenschaften(PAKET)
        cls.tabellen = set(msiinfo("tables", PAKET).split())

    def zeilen(self, tabelle):
        return msi_tabelle(PAKET, tabelle)

    def test_tabellen_einer_installation_ohne_dialog(self):
        self.assertLessEqual({"Property", "Directory", "Component", "File", "Feature",
                              "FeatureComponents", "Media", "Shortcut", "Icon", "Upgrade",
                              "LaunchCondition", "InstallExecuteSequence"}, self.tabellen)
        self.assertNotIn("Dialog", self.tabellen)

    def test_eigenschaften(self):
        e = self.eigenschaften
        self.assertEqual(e["ProductName"], "Subnetzmaske")
        self.assertEqual(e["Manufacturer"], inhaber(LIZENZ))
        self.assertEqual(e["ProductVersion"], VERSION)
        self.assertEqual(e["ProductLanguage"], "1031")
        self.assertEqual(e["ALLUSERS"], "1")
        self.assertEqual(e["ARPNOMODIFY"], "1")
        self.assertEqual(e["REBOOT"], "ReallySuppress")
        self.assertRegex(e["ProductCode"], GUID)
        self.assertRegex(e["UpgradeCode"], GUID)
        # Addresses only where the project has them: none.
        self.assertEqual([n for n, w in e.items() if "://" in w or n.startswith("ARPURL")
                          or n == "ARPHELPLINK"], [])

    def test_zusammenfassung(self):
        info = msi_zusammenfassung(PAKET)
        self.assertEqual(info["Template"], "x64;1031")
        self.assertGreaterEqual(int(info["Version"].split()[0]), 200)  # the least for x64
        self.assertEqual(int(info["Source"].split()[0]) & 2, 2)  # compressed
        self.assertEqual(info["Author"], inhaber(LIZENZ))
        self.assertRegex(info["Revision number (UUID)"], GUID)
        for zeit in ("Created", "Last saved"):
            self.assertEqual(calendar.timegm(time.strptime(info[zeit], "%a %b %d %H:%M:%S %Y")),
                             quelldatum(), zeit)

    def test_dateien_im_cabinet_mit_dem_datum_der_quellen(self):
        with tempfile.TemporaryDirectory() as ordner:
            cab = subprocess.run(["msiinfo", "extract", PAKET, "subnetzmaske.cab"], check=True,
                                 capture_output=True, cwd=ordner).stdout
        datum = quelldatum() // 2 * 2
        self.assertEqual(cabinet_daten(cab), {"subnetzmaske.exe": datum, "LICENSE.txt": datum})

    def test_dasselbe_paket_aus_denselben_dateien(self):
        # Built again later, from another folder and in another time zone, from a copy of the
        # program of another date: the same package. From other contents of the same version:
        # the same product, but a package of another code.
        with tempfile.TemporaryDirectory() as ordner:
            programm = os.path.join(ordner, "subnetzmaske.exe")
            shutil.copyfile(PROGRAMM, programm)
            os.utime(programm, (86400, 86400))
            gleich = os.path.join(ordner, "gleich.msi")
            anders = os.path.join(ordner, "anders.msi")
            umgebung = {**os.environ, "TZ": "Asia/Tokyo"}
            subprocess.run([MSI_BAUEN, VERSION, "subnetzmaske.exe", gleich], check=True,
                           cwd=ordner, env=umgebung)
            subprocess.run([MSI_BAUEN, VERSION, LIZENZ, anders], check=True)
            self.assertTrue(filecmp.cmp(gleich, PAKET, shallow=False))
            self.assertEqual(msi_eigenschaften(anders)["ProductCode"],
                             self.eigenschaften["ProductCode"])
            self.assertNotEqual(msi_zusammenfassung(anders)["Revision number (UUID)"],
                                msi_zusammenfassung(PAKET)["Revision number (UUID)"])

    def test_produkt_code_je_version_und_ein_upgrade_code_fuer_alle(self):
        with tempfile.TemporaryDirectory() as ordner:
            gleich = os.path.join(ordner, "gleich.msi")
            spaeter = os.path.join(ordner, "spaeter.msi")
            subprocess.run([MSI_BAUEN, VERSION, PROGRAMM, gleich], check=True)
            subprocess.run([MSI_BAUEN, spaetere_version(VERSION), PROGRAMM, spaeter], check=True)
            gleich, spaeter = msi_eigenschaften(gleich), msi_eigenschaften(spaeter)
        e = self.eigenschaften
        self.assertEqual(gleich["ProductCode"], e["ProductCode"])
        self.assertNotEqual(spaeter["ProductCode"], e["ProductCode"])
        self.assertEqual(spaeter["UpgradeCode"], e["UpgradeCode"])

    def test_programm_und_lizenz_unter_program_files(self):
        ordner = {z["Directory"]: z for z in self.zeilen("Directory")}
        self.assertEqual(ordner["INSTALLDIR"]["Directory_Parent"], "ProgramFiles64Folder")
        self.assertEqual(ordner["INSTALLDIR"]["DefaultDir"], "subnetzmaske")
        self.assertEqual(ordner["ProgramFiles64Folder"]["Directory_Parent"], "TARGETDIR")

        komponenten = {z["Component"]: z for z in self.zeilen("Component")}
        for komponente in komponenten.values():
            self.assertEqual(int(komponente["Attributes"]) & KOMPONENTE_64_BIT, KOMPONENTE_64_BIT)
            self.assertRegex(komponente["ComponentId"], GUID)
        dateien = {z["FileName"]: z for z in self.zeilen("File")}
        self.assertEqual(set(dateien), {"subnetzmaske.exe", "LICENSE.txt"})
        for name, quelle in (("subnetzmaske.exe", PROGRAMM), ("LICENSE.txt", LIZENZ)):
            datei = dateien[name]
            komponente = komponenten[datei["Component_"]]
            self.assertEqual(komponente["Directory_"], "INSTALLDIR")
            self.assertEqual(komponente["KeyPath"], datei["File"])
            self.assertEqual(int(datei["FileSize"]), os.path.getsize(quelle))

        merkmale = self.zeilen("Feature")
        self.assertEqual([int(m["Level"]) for m in merkmale], [1])
        self.assertEqual({z["Component_"] for z in self.zeilen("FeatureComponents")},
                         set(komponenten))

    def test_die_gepackten_dateien_sind_die_gebauten(self):
        with tempfile.TemporaryDirectory() as ordner:
            subprocess.run(["msiextract", "-C", ordner, PAKET], check=True, capture_output=True)
            self.assertTrue(filecmp.cmp(os.path.join(ordner, "subnetzmaske", "subnetzmaske.exe"),
                                        PROGRAMM, shallow=False))
            self.assertTrue(filecmp.cmp(os.path.join(ordner, "subnetzmaske", "LICENSE.txt"),
                                        LIZENZ, shallow=False))

    def test_verknuepfung_im_startmenue_mit_dem_hauptsymbol(self):
        exe = next(z for z in self.zeilen("File") if z["FileName"] == "subnetzmaske.exe")
        verknuepfungen = self.zeilen("Shortcut")
        self.assertEqual(len(verknuepfungen), 1)
        v = verknuepfungen[0]
        self.assertEqual(v["Directory_"], "ProgramMenuFolder")
        self.assertEqual(v["Name"], "Subnetzmaske")
        self.assertEqual(v["Target"], f"[#{exe['File']}]")
        self.assertEqual(v["Component_"], exe["Component_"])
        self.assertEqual(v["WkDir"], "INSTALLDIR")
        self.assertEqual(v["Icon_"], self.eigenschaften["ARPPRODUCTICON"])
        # Installed for the machine, into the Start menu of all users.
        self.assertEqual(startmenue_im_paket(PAKET), "CommonPrograms")

    def test_symbol_ist_das_hauptsymbol(self):
        name = self.eigenschaften["ARPPRODUCTICON"]
        self.assertEqual([z["Name"] for z in self.zeilen("Icon")], [name])
        with tempfile.TemporaryDirectory() as ordner:
            ziel = os.path.join(ordner, name)
            with open(ziel, "wb") as datei:
                subprocess.run(["msiinfo", "extract", PAKET, f"Icon.{name}"], stdout=datei,
                               check=True, cwd=ordner)
            self.assertTrue(filecmp.cmp(ziel, SYMBOL, shallow=False))

    def test_spaetere_version_ersetzt_fruehere_nicht_umgekehrt(self):
        e = self.eigenschaften
        zeilen = self.zeilen("Upgrade")
        self.assertEqual({z["UpgradeCode"] for z in zeilen}, {e["UpgradeCode"]})
        frueher = [z for z in zeilen if z["VersionMax"] == VERSION and not z["VersionMin"]]
        spaeter = [z for z in zeilen if z["VersionMin"] == VERSION and not z["VersionMax"]]
        self.assertEqual((len(frueher), len(spaeter), len(zeilen)), (1, 1, 2))
        # Earlier versions, not this one, are found to be removed; later ones only detected.
        self.assertEqual(int(frueher[0]["Attributes"]) & (NUR_ERKENNEN | HOECHSTE_EINGESCHLOSSEN),
                         0)
        self.assertEqual(int(spaeter[0]["Attributes"]) & NUR_ERKENNEN, NUR_ERKENNEN)
        sicher = e["SecureCustomProperties"].split(";")
        self.assertIn(frueher[0]["ActionProperty"], sicher)
        self.assertIn(spaeter[0]["ActionProperty"], sicher)
        self.assertEqual([z["Condition"] for z in self.zeilen("LaunchCondition")],
                         [f"NOT {spaeter[0]['ActionProperty']}"])

        schritte = {z["Action"]: int(z["Sequence"]) for z in self.zeilen("InstallExecuteSequence")}
        self.assertLess(schritte["FindRelatedProducts"], schritte["LaunchConditions"])
        self.assertLess(schritte["InstallValidate"], schritte["RemoveExistingProducts"])
        self.assertLess(schritte["RemoveExistingProducts"], schritte["InstallInitialize"])
        self.assertNotIn("ForceReboot", schritte)
        self.assertNotIn("ScheduleReboot", schritte)

    def test_alle_texte_ascii(self):
        # wixl leaves the database's code page neutral, in which only ASCII is safe.
        for tabelle in sorted(self.tabellen - {"_SummaryInformation", "_ForceCodepage"}):
            with self.subTest(tabelle=tabelle):
                self.assertTrue(msiinfo("export", PAKET, tabelle).isascii())


if __name__ == "__main__":
    unittest.main(verbosity=2)
