"""What the Windows release's tests read from the source tree and from an installer package,
and how they ask Wine's Windows (inside mit-wine.sh): its installer, its folders, the
program's window."""

import json
import ntpath
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

FRAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "frage.js")

pruefe = unittest.TestCase()
pruefe.maxDiff = None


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
    """What msiinfo says of a package, its times in UTC. It runs in a folder of its own:
    exporting a table with binary columns writes their streams into the working folder."""
    with tempfile.TemporaryDirectory() as ordner:
        return subprocess.run(["msiinfo", befehl, os.path.abspath(msi), *argumente], check=True,
                              capture_output=True, text=True, cwd=ordner,
                              env={**os.environ, "TZ": "UTC"}).stdout


def msi_zusammenfassung(msi):
    return dict(zeile.split(": ", 1) for zeile in msiinfo("suminfo", msi).splitlines())


def msi_tabelle(msi, name):
    """The rows of one table of an installer database, each a dict by column name."""
    ausgabe = msiinfo("export", msi, name)
    # Column names, column types, then the table's name and key columns, then the rows.
    zeilen = ausgabe.splitlines()
    spalten = zeilen[0].split("\t")
    return [dict(zip(spalten, zeile.split("\t"))) for zeile in zeilen[3:]]


def msi_eigenschaften(msi):
    return {zeile["Property"]: zeile["Value"] for zeile in msi_tabelle(msi, "Property")}


def testzertifikate(ordner, passwort):
    """A certificate authority made for one test and a code-signing certificate that it
    issued, in FOLDER: the authority's ca.pem; code.pem and its key code.key, encrypted with
    PASSWORT; and both of them in code.p12 under the same password. Gives their paths."""
    os.makedirs(ordner, exist_ok=True)
    pfade = {name: os.path.join(ordner, name)
             for name in ("ca.pem", "ca.key", "code.pem", "code.key", "code.p12")}
    erweiterungen = os.path.join(ordner, "code.ext")
    with open(erweiterungen, "w", encoding="ascii") as datei:
        datei.write("basicConstraints = CA:FALSE\nkeyUsage = critical, digitalSignature\n"
                    "extendedKeyUsage = codeSigning\n")
    umgebung = {**os.environ, "TESTPASSWORT": passwort}

    def openssl(*argumente):
        subprocess.run(["openssl", *argumente], check=True, capture_output=True, env=umgebung)

    openssl("req", "-x509", "-newkey", "rsa:2048", "-noenc", "-days", "2", "-subj",
            "/CN=Subnetzmaske Test CA", "-addext", "basicConstraints = critical, CA:TRUE",
            "-addext", "keyUsage = critical, keyCertSign", "-keyout", pfade["ca.key"],
            "-out", pfade["ca.pem"])
    anfrage = os.path.join(ordner, "code.csr")
    openssl("req", "-newkey", "rsa:2048", "-subj", "/CN=Subnetzmaske Test Code Signing",
            "-passout", "env:TESTPASSWORT", "-keyout", pfade["code.key"], "-out", anfrage)
    openssl("x509", "-req", "-in", anfrage, "-CA", pfade["ca.pem"], "-CAkey", pfade["ca.key"],
            "-days", "2", "-extfile", erweiterungen, "-out", pfade["code.pem"])
    openssl("pkcs12", "-export", "-in", pfade["code.pem"], "-inkey", pfade["code.key"],
            "-passin", "env:TESTPASSWORT", "-passout", "env:TESTPASSWORT",
            "-out", pfade["code.p12"])
    return pfade


def ausfuehren(*befehl):
    """Runs a command of Wine's, gives its exit status and what it wrote to stdout. Its output
    goes through files: a background process that Wine starts for a command (the installer's
    service, the COM server) keeps the command's output open for many seconds after it ended,
    and reading a pipe to its end would wait for that."""
    with tempfile.TemporaryFile("w+") as aus, tempfile.TemporaryFile("w+") as fehler:
        status = subprocess.run(befehl, stdin=subprocess.DEVNULL, stdout=aus, stderr=fehler,
                                timeout=120).returncode
        aus.seek(0)
        fehler.seek(0)
        sys.stderr.write(fehler.read())
        return status, aus.read()


def msiexec(*argumente):
    return ausfuehren("wine", "msiexec", *argumente, "/qn")[0]


def unix(pfad):
    """Where a Windows path of a drive lies in the prefix, found as Wine finds it: through the
    drive's link in dosdevices, each name matched without regard to case. Asking winepath
    would start a Wine process for each path, and one that fails to start on a loaded
    machine would fail the check it serves."""
    laufwerk, rest = ntpath.splitdrive(pfad)
    pruefe.assertRegex(laufwerk, r"^[A-Za-z]:$", f"{pfad} names no drive")
    ort = os.path.realpath(os.path.join(os.environ["WINEPREFIX"], "dosdevices",
                                        laufwerk.lower()))
    for name in filter(None, rest.split("\\")):
        vorhanden = os.listdir(ort) if os.path.isdir(ort) else []
        ort = os.path.join(ort, next((v for v in vorhanden if v.lower() == name.lower()), name))
    return ort


def windows(pfad):
    """A file of this machine as Windows programs in the prefix name it: through drive Z:,
    which a new prefix links to the root of the file system."""
    pruefe.assertEqual(os.path.realpath(os.path.join(os.environ["WINEPREFIX"], "dosdevices",
                                                     "z:")), "/")
    return "Z:" + os.path.abspath(pfad).replace("/", "\\")


def frage(*argumente):
    """Windows' answers to a question of frage.js, name by name (a name may repeat). A question
    changes nothing, so one that got no whole answer is asked again: on a loaded machine a Wine
    process now and then fails to start, printing nothing or only that ShellExecuteEx failed."""
    for _ in range(3):
        _, ausgabe = ausfuehren("wine", "cscript", "//nologo", windows(FRAGE), *argumente)
        zeilen = ausgabe.splitlines()
        if zeilen[-1:] == ["fertig=1"]:
            break
    pruefe.assertEqual(zeilen[-1:], ["fertig=1"], f"frage.js {' '.join(argumente)}: {zeilen}")
    return [tuple(zeile.split("=", 1)) for zeile in zeilen[:-1]]


def ordner():
    return dict(frage("ordner"))


# A package whose summary's word count has this bit installs without asking for the rights to
# install for the machine.
OHNE_ERHOEHTE_RECHTE = 0x8


def startmenue_im_paket(msi):
    """Which Start menu the package's shortcut goes into on Windows, read from the package's own
    tables: "CommonPrograms", all users', or "Programs", the installing user's. Its folder is
    ProgramMenuFolder, one of Windows Installer's system folders (below TARGETDIR, with no name
    of its own), which Windows Installer resolves to the Start menu of all users in an
    installation for the machine: ALLUSERS 1, or 2 without MSIINSTALLPERUSER, in a package
    that asks for the rights to install. No custom action sets it otherwise."""
    verknuepfung, = msi_tabelle(msi, "Shortcut")
    verzeichnisse = {z["Directory"]: z for z in msi_tabelle(msi, "Directory")}
    zeile = verzeichnisse[verknuepfung["Directory_"]]
    pruefe.assertEqual((zeile["Directory"], zeile["Directory_Parent"], zeile["DefaultDir"]),
                       ("ProgramMenuFolder", "TARGETDIR", "."))
    pruefe.assertEqual([a for a in msi_tabelle(msi, "CustomAction")
                        if a["Source"] == "ProgramMenuFolder"], [])
    e = msi_eigenschaften(msi)
    rechte = not int(msi_zusammenfassung(msi)["Source"].split()[0]) & OHNE_ERHOEHTE_RECHTE
    fuer_alle = e.get("ALLUSERS") == "1" or (e.get("ALLUSERS") == "2" and
                                             e.get("MSIINSTALLPERUSER") != "1")
    return "CommonPrograms" if rechte and fuer_alle else "Programs"


def verknuepfung(name, stelle):
    """The shortcut of that name in the Start menu STELLE, where the package puts it on Windows
    (startmenue_im_paket), or else in the other one, which the test names: Wine 8 sets
    ProgramMenuFolder to the user's Start menu whatever ALLUSERS says. None in neither."""
    o = ordner()
    for ort in sorted(("CommonPrograms", "Programs"), key=lambda ort: ort != stelle):
        pfad = ntpath.join(o[ort], name + ".lnk")
        if os.path.exists(unix(pfad)):
            if ort != stelle:
                print(f"Note: the package puts the shortcut into {stelle}, Wine put it into "
                      f"{ort}: {pfad}")
            return pfad
    return None


def warten(bedingung, sekunden, was):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.2)
    pruefe.fail(f"waited {sekunden} s in vain for {was}")


def fenster_form1():
    # The program makes its window before it shows it: only a mapped one can take the focus.
    antwort = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"],
                             capture_output=True, text=True)
    return antwort.stdout.split()


def starten(lnk, exe, auskunft):
    """Starts the program through its shortcut, as Explorer opens one (ShellExecute, through
    `start`), finds its window, closes it with Alt+F4 and waits until its process has ended
    with exit code 0 and is gone, so that nothing of it is in use any more. The shell need give
    no handle of what a shortcut starts (Wine 10's gives none, and `start /wait` then reports
    an exit code never set): auskunft.exe holds the window's process and reports its end.
    (Under Wine 8, the first installer run after start.exe waits ten seconds for the RPC
    service.)"""
    pruefe.assertEqual(subprocess.run(["wine", "start", lnk], stdin=subprocess.DEVNULL,
                                      timeout=120).returncode, 0, f"start {lnk}")
    fenster = warten(fenster_form1, 60, 'a window "Form1"')
    pruefe.assertEqual(len(fenster), 1, fenster)
    pid = subprocess.run(["xdotool", "getwindowpid", fenster[0]], check=True,
                         capture_output=True, text=True).stdout.strip()
    waechter = subprocess.Popen(["wine", auskunft, "Form1", "--ende"], stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, text=True)
    try:
        programm = json.loads(waechter.stdout.readline())["programm"]
        pruefe.assertEqual(ntpath.normcase(programm), ntpath.normcase(exe))
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[0]], check=True)
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)
        pruefe.assertEqual(json.loads(waechter.stdout.readline()), {"exitcode": 0})
        pruefe.assertEqual(waechter.wait(timeout=30), 0)
        warten(lambda: not os.path.exists(f"/proc/{pid}"), 30, "the program's process to end")
    finally:
        if waechter.poll() is None:
            waechter.kill()
        waechter.stdout.close()
