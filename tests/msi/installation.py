#!/usr/bin/python3
"""The Windows installer as Windows Installer runs it, under Wine, without a dialogue (/qn):
installed for all users, with the program under Program Files, a shortcut in the Start menu
(all users' one, as the package's tables say; Wine 8 puts it into the user's) that starts it
in its window "Form1", and the entry that "Apps and features" shows; removed without a trace;
replaced by a later version but not by an earlier one. At the end it lists what the
installations left in the Wine prefix.
Usage (inside mit-wine.sh): installation.py PACKAGE.msi PROGRAM.exe VERSION LICENSE ICON.ico
                            MSI_BAUEN AUSKUNFT.exe"""

import filecmp
import ntpath
import os
import subprocess
import sys
import tempfile
import uuid

from pruefmittel import (ausfuehren, frage, inhaber, msi_eigenschaften, msiexec, ordner, pruefe,
                         spaetere_version, startmenue_im_paket, starten, unix, verknuepfung)

PAKET, PROGRAMM, VERSION, LIZENZ, SYMBOL, MSI_BAUEN, AUSKUNFT = sys.argv[1:8]
# The Start menu the package's own tables name: all users'.
STARTMENUE = startmenue_im_paket(PAKET)
DEINSTALLIEREN = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
# ERROR_INSTALL_FAILURE, as a Unix exit status carries it: modulo 256.
INSTALLATION_GESCHEITERT = 1603 % 256


def registry_werte(schluessel):
    """The values of a registry key as `reg query` lists them, or None without the key."""
    status, ausgabe = ausfuehren("wine", "reg", "query", schluessel)
    if status != 0:
        return None
    werte = {}
    for zeile in ausgabe.splitlines():
        teile = zeile.strip().split("    ")
        if len(teile) >= 2 and teile[1].startswith("REG_"):
            werte[teile[0]] = teile[2] if len(teile) > 2 else ""
    return werte


def gepackt(guid):
    """A GUID as Windows Installer writes it into the names of its registry keys."""
    h = uuid.UUID(guid).hex.upper()
    tauschen = "".join(h[i + 1] + h[i] for i in range(16, 32, 2))
    return h[7::-1] + h[11:7:-1] + h[15:11:-1] + tauschen


def bestand():
    """Every file and folder in the prefix's drive C:, and every line of the registry."""
    laufwerk = unix("C:\\")
    dateien = {os.path.relpath(os.path.join(wurzel, name), laufwerk)
               for wurzel, ordner, namen in os.walk(laufwerk) for name in ordner + namen}
    zeilen = set()
    with tempfile.TemporaryDirectory() as ordner:
        for zweig in ("HKLM", "HKCU"):
            ziel = os.path.join(ordner, zweig + ".reg")
            pruefe.assertEqual(ausfuehren("wine", "reg", "export", zweig, ziel, "/y")[0], 0)
            with open(ziel, encoding="utf-16") as datei:
                zeilen |= {zeile.rstrip() for zeile in datei}
    return dateien, zeilen


def pruefe_installiert(eigenschaften, version):
    produkt = eigenschaften["ProductCode"]
    ziel = ntpath.join(ordner()["ProgramFiles"], "subnetzmaske")
    for name, quelle in (("subnetzmaske.exe", PROGRAMM), ("LICENSE.txt", LIZENZ)):
        pruefe.assertTrue(filecmp.cmp(unix(ntpath.join(ziel, name)), quelle, shallow=False), name)

    # The product as Windows Installer registered it, with the icon that "Apps and features"
    # shows, and its entry there (per machine: under HKLM).
    info = dict(frage("produkt", produkt))
    pruefe.assertEqual(info["ProductState"], "5")
    pruefe.assertEqual(info["InstalledProductName"], eigenschaften["ProductName"])
    pruefe.assertEqual(info["Publisher"], inhaber(LIZENZ))
    pruefe.assertEqual(info["VersionString"], version)
    pruefe.assertTrue(filecmp.cmp(unix(info["ProductIcon"]), SYMBOL, shallow=False))
    eintrag = registry_werte(f"{DEINSTALLIEREN}\\{produkt}")
    pruefe.assertIsNotNone(eintrag, "no entry in Apps and features")
    pruefe.assertEqual(eintrag["DisplayName"], "Subnetzmaske")
    pruefe.assertEqual(eintrag["Publisher"], inhaber(LIZENZ))
    pruefe.assertEqual(eintrag["DisplayVersion"], version)
    pruefe.assertEqual(eintrag["NoModify"], "0x1")
    pruefe.assertIsNone(registry_werte(f"HKCU\\{DEINSTALLIEREN[5:]}\\{produkt}"))

    lnk = verknuepfung("Subnetzmaske", STARTMENUE)
    pruefe.assertIsNotNone(lnk, "no shortcut in the Start menu")
    return ntpath.join(ziel, "subnetzmaske.exe"), lnk


def pruefe_entfernt(vorher, eigenschaften_liste):
    ziel = ntpath.join(ordner()["ProgramFiles"], "subnetzmaske")
    pruefe.assertFalse(os.path.exists(unix(ziel)), f"{ziel} is still there")
    pruefe.assertIsNone(verknuepfung("Subnetzmaske", STARTMENUE), "the shortcut is still there")
    upgrade = eigenschaften_liste[0]["UpgradeCode"]
    pruefe.assertEqual(frage("verwandte", upgrade), [])
    codes = [upgrade]
    for e in eigenschaften_liste:
        produkt = e["ProductCode"]
        codes.append(produkt)
        pruefe.assertEqual(dict(frage("produkt", produkt)), {"ProductState": "-1"})
        pruefe.assertIsNone(registry_werte(f"{DEINSTALLIEREN}\\{produkt}"))
    # Nothing waits for a restart to be deleted.
    pruefe.assertNotIn("PendingFileRenameOperations",
                       registry_werte(r"HKLM\System\CurrentControlSet\Control\Session Manager"))

    # Nothing new names the program or its codes, among the files or in the registry.
    dateien, zeilen = bestand()
    spuren = ["subnetzmaske"] + [c.lower() for c in codes] + [gepackt(c).lower() for c in codes]
    neue_dateien = sorted(dateien - vorher[0])
    neue_zeilen = sorted(zeilen - vorher[1])
    pruefe.assertEqual([d for d in neue_dateien if any(s in d.lower() for s in spuren)], [])
    pruefe.assertEqual([z for z in neue_zeilen if any(s in z.lower() for s in spuren)], [])
    return neue_dateien, [z for z in neue_zeilen if z.startswith("[")]


def main():
    pruefe.assertEqual(STARTMENUE, "CommonPrograms")
    paket = msi_eigenschaften(PAKET)
    vorher = bestand()

    # Installed, started from the Start menu, removed with its own package.
    pruefe.assertEqual(msiexec("/i", PAKET), 0)
    exe, lnk = pruefe_installiert(paket, VERSION)
    starten(lnk, exe, AUSKUNFT)
    pruefe.assertEqual(msiexec("/x", PAKET), 0)
    pruefe_entfernt(vorher, [paket])

    # A later version replaces it; this one does not replace the later one.
    spaeter_version = spaetere_version(VERSION)
    with tempfile.TemporaryDirectory() as werkstatt:
        spaeter_paket = os.path.join(werkstatt, f"spaeter-{spaeter_version}.msi")
        subprocess.run([MSI_BAUEN, spaeter_version, PROGRAMM, spaeter_paket], check=True)
        spaeter = msi_eigenschaften(spaeter_paket)
        pruefe.assertEqual(msiexec("/i", PAKET), 0)
        pruefe.assertEqual(msiexec("/i", spaeter_paket), 0)
    pruefe.assertEqual(frage("verwandte", paket["UpgradeCode"]),
                       [("ProductCode", spaeter["ProductCode"])])
    pruefe_installiert(spaeter, spaeter_version)
    pruefe.assertEqual(msiexec("/i", PAKET), INSTALLATION_GESCHEITERT)
    pruefe.assertEqual(frage("verwandte", paket["UpgradeCode"]),
                       [("ProductCode", spaeter["ProductCode"])])

    # Removed by its product code, as "Apps and features" removes it.
    pruefe.assertEqual(msiexec("/x", spaeter["ProductCode"]), 0)
    dateien, schluessel = pruefe_entfernt(vorher, [paket, spaeter])

    print("Left in the prefix after the installations and removals:")
    print("  files and folders:", *dateien or ["(none)"], sep="\n    ")
    print("  registry keys:", *schluessel or ["(none)"], sep="\n    ")


if __name__ == "__main__":
    main()
