"""What the Windows tests read from the source tree and from an installer package."""

import os
import re
import subprocess
import tempfile


def copyright_zeile(lizenz):
    """The licence's copyright line: "Copyright (c) YEAR HOLDER"."""
    with open(lizenz, encoding="utf-8") as datei:
        return next(zeile.strip() for zeile in datei if zeile.startswith("Copyright"))


def inhaber(lizenz):
    """Who holds the copyright, as the licence names them."""
    return re.sub(r"^Copyright (\(c\) )?\d{4}(-\d{4})? ", "", copyright_zeile(lizenz))


def spaetere_version(version):
    """The next version after this one: its last number counted up."""
    teile = version.split(".")
    return ".".join(teile[:-1] + [str(int(teile[-1]) + 1)])


def msiinfo(befehl, msi, *argumente):
    """What msiinfo says of a package. It runs in a folder of its own: exporting a table with
    binary columns writes their streams into the working folder."""
    with tempfile.TemporaryDirectory() as ordner:
        return subprocess.run(["msiinfo", befehl, os.path.abspath(msi), *argumente], check=True,
                              capture_output=True, text=True, cwd=ordner).stdout


def msi_tabelle(msi, name):
    """The rows of one table of an installer database, each a dict by column name."""
    ausgabe = msiinfo("export", msi, name)
    # Column names, column types, then the table's name and key columns, then the rows.
    zeilen = ausgabe.splitlines()
    spalten = zeilen[0].split("\t")
    return [dict(zip(spalten, zeile.split("\t"))) for zeile in zeilen[3:]]


def msi_eigenschaften(msi):
    return {zeile["Property"]: zeile["Value"] for zeile in msi_tabelle(msi, "Property")}
