#!/usr/bin/python3
"""Builds the Windows installer of one version of the program with wixl (Debian's msitools)
from subnetzmaske.wxs, with the main icon and the licence from the source tree.
Usage: msi_bauen.py VERSION PROGRAM.exe OUTPUT.msi"""

import os
import pathlib
import subprocess
import sys
import uuid

# The same for every version, for ever: by it Windows Installer finds the installed version,
# which a later version then replaces.
UPGRADE_CODE = uuid.UUID("3390a5f4-0e9f-4cc2-9e54-89f2df54d5b6")


def produkt_code(version):
    """A product code of its own for each version, the same each time that version is built."""
    return uuid.uuid5(UPGRADE_CODE, version)


def guid(u):
    return "{" + str(u).upper() + "}"


def main():
    version, programm, ausgabe = sys.argv[1:4]
    baum = pathlib.Path(__file__).resolve().parent.parent
    # wixl looks for the files it packs only relative to its working folder.
    def hier(pfad):
        return os.path.relpath(os.path.abspath(pfad), baum)
    subprocess.run(["wixl", "--arch", "x64", "--output", os.path.abspath(ausgabe),
                    "--define", f"Version={version}",
                    "--define", f"ProductCode={guid(produkt_code(version))}",
                    "--define", f"UpgradeCode={guid(UPGRADE_CODE)}",
                    "--define", f"Programm={hier(programm)}",
                    "--define", "Symbol=resources/mainicon.ico",
                    "--define", "Lizenz=LICENSE",
                    "msi/subnetzmaske.wxs"], cwd=baum, check=True)
    # wixl gives every package the language 1033 in its summary: the package is German, as
    # its ProductLanguage says.
    info = dict(zeile.split(": ", 1) for zeile in msiinfo("suminfo", ausgabe).splitlines())
    eigenschaften = dict(zeile.split("\t", 1)
                         for zeile in msiinfo("export", ausgabe, "Property").splitlines())
    subprocess.run(["msibuild", ausgabe, "-s", info["Subject"], info["Author"],
                    f"x64;{eigenschaften['ProductLanguage']}"], check=True)


def msiinfo(*argumente):
    return subprocess.run(["msiinfo", *argumente], check=True, capture_output=True,
                          text=True).stdout


if __name__ == "__main__":
    main()
