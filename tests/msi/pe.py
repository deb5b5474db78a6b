#!/usr/bin/python3
"""The program file as Windows reads it, through pefile: a 64-bit GUI program that imports
nothing but Windows' own DLLs, with the main icon, the application manifest (which makes it
aware of each monitor's scale) and the German version information built in; shipped without
symbols, debug information or the time of its making, but naming the file beside it that keeps
the first two.
Usage: pe.py PROGRAM.exe PROGRAM-debug.exe VERSION LICENSE ICON.ico"""

import os
import struct
import sys
import unittest
import zlib
import xml.etree.ElementTree as ET

import pefile

from pruefmittel import copyright_zeile, inhaber

PROGRAMM, MIT_SYMBOLEN, VERSION, LIZENZ, SYMBOL = sys.argv[1:6]
del sys.argv[1:6]

# Windows' own DLLs that the program may use; one more is a decision, made here.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll",
               "oleacc.dll", "ole32.dll", "oleaut32.dll"}
RT = pefile.RESOURCE_TYPE
DEUTSCH = 0x0407
UNICODE = 1200
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
KOMPATIBILITAET = "{urn:schemas-microsoft-com:compatibility.v1}"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
EINSTELLUNGEN_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
EINSTELLUNGEN_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"


def ressourcen(pe, typ):
    """Every resource of one type: (id or name, language, data)."""
    for eintrag in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if eintrag.id == typ:
            for res in eintrag.directory.entries:
                schluessel = str(res.name) if res.name is not None else res.id
                for sprache in res.directory.entries:
                    daten = pe.get_data(sprache.data.struct.OffsetToData, sprache.data.struct.Size)
                    yield schluessel, sprache.id, daten


def abschnitte(pfad):
    """The sections of a PE file by name. Names longer than eight characters stand in the COFF
    string table, after the symbols, and the section header gives their place there ("/4")."""
    with open(pfad, "rb") as datei:
        daten = datei.read()
    pe = pefile.PE(data=daten, fast_load=True)
    tabelle = pe.FILE_HEADER.PointerToSymbolTable + 18 * pe.FILE_HEADER.NumberOfSymbols
    namen = {}
    for abschnitt in pe.sections:
        name = abschnitt.Name.rstrip(b"\0")
        if name.startswith(b"/"):
            anfang = tabelle + int(name[1:])
            name = daten[anfang:daten.index(b"\0", anfang)]
        namen[name.decode()] = abschnitt
    return namen


class Programmdatei(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(PROGRAMM)

    def test_ein_64_bit_programm_mit_fenster(self):
        kopf = self.pe.OPTIONAL_HEADER
        self.assertEqual(self.pe.FILE_HEADER.Machine,
                         pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
        self.assertEqual(kopf.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertGreaterEqual((kopf.MajorSubsystemVersion, kopf.MinorSubsystemVersion), (6, 0))

    def test_ohne_symbole_und_zeit_mit_verweis_auf_die_datei_mit_ihnen(self):
        self.assertEqual(self.pe.FILE_HEADER.TimeDateStamp, 0)
        self.assertEqual(self.pe.FILE_HEADER.NumberOfSymbols, 0)
        namen = abschnitte(PROGRAMM)
        self.assertEqual([n for n in namen if n.startswith(".debug")], [])
        self.assertLess(os.path.getsize(PROGRAMM), os.path.getsize(MIT_SYMBOLEN) / 4)

        # .gnu_debuglink: the file's name, padded with zeros to four bytes, and its CRC-32.
        verweis = namen[".gnu_debuglink"].get_data()
        name = verweis[:verweis.index(b"\0")].decode()
        pruefsumme, = struct.unpack_from("<I", verweis, (len(name) + 4) // 4 * 4)
        self.assertEqual(os.path.join(os.path.dirname(PROGRAMM), name), MIT_SYMBOLEN)
        with open(MIT_SYMBOLEN, "rb") as datei:
            self.assertEqual(pruefsumme, zlib.crc32(datei.read()))

        # The same code as in the file the linker wrote, which has the debug information.
        mit_symbolen = abschnitte(MIT_SYMBOLEN)
        self.assertIn(".debug_info", mit_symbolen)
        self.assertEqual(namen[".text"].get_data(), mit_symbolen[".text"].get_data())

    def test_nur_dlls_von_windows(self):
        direkt = {e.dll.decode().lower() for e in self.pe.DIRECTORY_ENTRY_IMPORT}
        verzoegert = {e.dll.decode().lower()
                      for e in getattr(self.pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])}
        self.assertIn("kernel32.dll", direkt)
        self.assertEqual((direkt | verzoegert) - SYSTEM_DLLS, set(),
                         "imports DLLs that are not Windows' own (a C++ runtime not linked in?)")

    def test_hauptsymbol_mit_dem_bild_aus_der_ico_datei(self):
        gruppen = {name: daten for name, _, daten in ressourcen(self.pe, RT["RT_GROUP_ICON"])}
        self.assertIn("MAINICON", gruppen)
        bilder = {nummer: daten for nummer, _, daten in ressourcen(self.pe, RT["RT_ICON"])}
        with open(SYMBOL, "rb") as datei:
            ico = datei.read()

        # The group lists the same images as the .ico file, each under a resource id.
        gruppe = gruppen["MAINICON"]
        _, typ, anzahl = struct.unpack_from("<HHH", gruppe)
        self.assertEqual(typ, 1)
        self.assertEqual(anzahl, struct.unpack_from("<H", ico, 4)[0])
        groessen = []
        for i in range(anzahl):
            # GRPICONDIRENTRY and ICONDIRENTRY: the same but for the image's place.
            breite, hoehe, farben, _, _, bits, laenge, nummer = struct.unpack_from(
                "<BBBBHHIH", gruppe, 6 + 14 * i)
            *_, ico_laenge, ico_stelle = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
            self.assertEqual(bilder[nummer], ico[ico_stelle:ico_stelle + ico_laenge])
            self.assertEqual(laenge, ico_laenge)
            groessen.append((breite or 256, hoehe or 256, farben, bits))
            # The image itself: a bitmap of its width, twice its height (colour and mask).
            _, bild_breite, bild_hoehe, _, bild_bits = struct.unpack_from("<IiiHH", bilder[nummer])
            if (breite, hoehe) == (32, 32):
                self.assertEqual((bild_breite, bild_hoehe, bild_bits), (32, 64, 4))
        self.assertIn((32, 32, 16, 4), groessen)

    def test_manifest(self):
        manifeste = [(nummer, daten)
                     for nummer, _, daten in ressourcen(self.pe, RT["RT_MANIFEST"])]
        self.assertEqual([nummer for nummer, _ in manifeste], [1])
        wurzel = ET.fromstring(manifeste[0][1])
        self.assertEqual(wurzel.tag, ASM_V1 + "assembly")
        self.assertEqual(wurzel.get("manifestVersion"), "1.0")

        ich = wurzel.find(ASM_V1 + "assemblyIdentity")
        self.assertEqual(ich.get("type"), "win32")
        self.assertTrue(ich.get("name"))
        self.assertEqual(ich.get("version"), VERSION + ".0")
        self.assertEqual(ich.get("processorArchitecture"), "*")

        abhaengig = [a.attrib for a in wurzel.iterfind(
            f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/{ASM_V1}assemblyIdentity")]
        self.assertEqual(abhaengig, [{"type": "win32", "name": "Microsoft.Windows.Common-Controls",
                                      "version": "6.0.0.0", "processorArchitecture": "*",
                                      "publicKeyToken": "6595b64144ccf1df", "language": "*"}])

        stufe = wurzel.find(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                            f"{ASM_V3}requestedExecutionLevel")
        self.assertEqual(stufe.attrib, {"level": "asInvoker", "uiAccess": "false"})

        k = KOMPATIBILITAET
        systeme = [s.get("Id") for s in wurzel.iterfind(
            f"{k}compatibility/{k}application/{k}supportedOS")]
        self.assertIn(WINDOWS_10, systeme)

        # Aware of each monitor's scale: per monitor V2 where Windows knows it (Windows 10
        # 1703 on), else per monitor; Windows before 10 reads only dpiAware.
        einstellungen = wurzel.find(f"{ASM_V3}application/{ASM_V3}windowsSettings")
        self.assertEqual(einstellungen.findtext(EINSTELLUNGEN_2016 + "dpiAwareness"),
                         "PerMonitorV2, PerMonitor")
        self.assertEqual(einstellungen.findtext(EINSTELLUNGEN_2005 + "dpiAware"), "true/pm")

    def test_version_deutsch(self):
        versionen = list(ressourcen(self.pe, RT["RT_VERSION"]))
        self.assertEqual([(nummer, sprache) for nummer, sprache, _ in versionen], [(1, DEUTSCH)])

        fest = self.pe.VS_FIXEDFILEINFO[0]
        zahlen = [int(z) for z in VERSION.split(".")] + [0]
        self.assertEqual(fest.FileVersionMS, zahlen[0] << 16 | zahlen[1])
        self.assertEqual(fest.FileVersionLS, zahlen[2] << 16 | zahlen[3])
        self.assertEqual((fest.ProductVersionMS, fest.ProductVersionLS),
                         (fest.FileVersionMS, fest.FileVersionLS))
        self.assertEqual(fest.FileType, 1)  # VFT_APP

        tabellen = {}
        uebersetzungen = []
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for tabelle in info.StringTable:
                    tabellen[tabelle.LangID.decode()] = {
                        k.decode(): w.decode() for k, w in tabelle.entries.items()}
            elif info.Key == b"VarFileInfo":
                for var in info.Var:
                    uebersetzungen.append(var.entry[b"Translation"])
        self.assertEqual(list(tabellen), [f"{DEUTSCH:04X}{UNICODE:04X}"])
        self.assertEqual(uebersetzungen, [f"0x{DEUTSCH:04x} 0x{UNICODE:04x}"])

        texte = tabellen[f"{DEUTSCH:04X}{UNICODE:04X}"]
        self.assertEqual(texte["FileVersion"], VERSION)
        self.assertEqual(texte["ProductVersion"], VERSION)
        self.assertEqual(texte["CompanyName"], inhaber(LIZENZ))
        self.assertEqual(texte["LegalCopyright"], copyright_zeile(LIZENZ))
        self.assertEqual(texte["OriginalFilename"], os.path.basename(PROGRAMM))
        for schluessel in ("FileDescription", "InternalName", "ProductName"):
            self.assertTrue(texte.get(schluessel), schluessel)


if __name__ == "__main__":
    unittest.main(verbosity=2)
