#!/usr/bin/python3 -B
"""Builds the Windows installer of one version of the program with wixl (Debian's msitools)
from subnetzmaske.wxs, with the main icon and the licence from the source tree, and signs it
when the builder names a certificate (auslieferung.py). The same inputs give the same package,
byte for byte: it carries the date of the sources, not the time of the build, and codes made
from the version and from what it holds. When it fails, OUTPUT.msi is gone and so are the
other files it is shipped with (SHIPPED, the program as the build made it for it).
Usage: msi_bauen.py VERSION PROGRAM.exe OUTPUT.msi [SHIPPED...]"""

import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402 (the version first)

import auslieferung  # noqa: E402

# The same for every version, for ever: by it Windows Installer finds the installed version,
# which a later version then replaces.
UPGRADE_CODE = uuid.UUID("3390a5f4-0e9f-4cc2-9e54-89f2df54d5b6")
BAUM = pathlib.Path(auslieferung.BAUM)
BESCHREIBUNG = BAUM / "msi" / "subnetzmaske.wxs"
# Windows' FILETIME counts 100 ns since 1601, 11644473600 s before 1970.
FILETIME_1970 = 11644473600 * 10**7


def produkt_code(version):
    """A product code of its own for each version, the same each time that version is built."""
    return uuid.uuid5(UPGRADE_CODE, version)


def paket_code(version, datum, dateien):
    """The package's own code, which Windows Installer takes to stand for these very contents:
    made from the version, the date and every file the package is made of."""
    summe = hashlib.sha256(f"{version} {datum}".encode())
    for pfad in dateien:
        summe.update(pathlib.Path(pfad).read_bytes())
    return uuid.uuid5(UPGRADE_CODE, summe.hexdigest())


def guid(u):
    return "{" + str(u).upper() + "}"


def bauen(version, programm, ausgabe):
    datum = auslieferung.quelldatum()
    signatur = auslieferung.signatur_aus_umgebung()
    # wixl packs the files it finds relative to its working folder, each with its time in
    # the cabinet: it packs copies that carry the date of the sources.
    quellen = {"Programm": programm, "Symbol": BAUM / "resources" / "mainicon.ico",
               "Lizenz": BAUM / "LICENSE"}

    def machen(ordner):
        for name, quelle in quellen.items():
            kopie = os.path.join(ordner, name)
            shutil.copyfile(quelle, kopie)
            os.utime(kopie, (datum, datum))
        paket = os.path.join(ordner, "paket.msi")
        subprocess.run(["wixl", "--arch", "x64", "--output", paket,
                        "--define", f"Version={version}",
                        "--define", f"ProductCode={guid(produkt_code(version))}",
                        "--define", f"UpgradeCode={guid(UPGRADE_CODE)}",
                        *(f"--define={name}={name}" for name in quellen),
                        BESCHREIBUNG], cwd=ordner, check=True)
        code = paket_code(version, datum, [*quellen.values(), BESCHREIBUNG])
        zusammenfassung_festlegen(paket, datum, code)
        auslieferung.unsigniert_wie_signiert(paket)
        if signatur:
            auslieferung.signieren(paket, f"Subnetzmaske {version}", signatur)
        return paket

    auslieferung.entstehen(ausgabe, machen)


def zusammenfassung_festlegen(paket, datum, code):
    """The summary that wixl writes, with the date of the sources for the times of making and
    saving, the package code, and the language of the package: wixl gives every package 1033,
    but this one is German, as its ProductLanguage says."""
    datenbank = Libmsi.Database.new(paket, Libmsi.DbFlags.TRANSACT, None)
    info = Libmsi.SummaryInfo.new(datenbank, 4)
    info.set_string(Libmsi.Property.TEMPLATE, f"x64;{eigenschaft(datenbank, 'ProductLanguage')}")
    info.set_string(Libmsi.Property.UUID, guid(code))
    for zeit in (Libmsi.Property.CREATED_TM, Libmsi.Property.LASTSAVED_TM):
        info.set_filetime(zeit, FILETIME_1970 + datum * 10**7)
    info.persist()
    datenbank.commit()


def eigenschaft(datenbank, name):
    abfrage = Libmsi.Query.new(datenbank,
                               f"SELECT `Value` FROM `Property` WHERE `Property` = '{name}'")
    abfrage.execute(None)
    wert = abfrage.fetch().get_string(1)
    abfrage.close()
    return wert


if __name__ == "__main__":
    auslieferung.schritt(lambda: bauen(*sys.argv[1:4]), sys.argv[3:])
