#!/usr/bin/python3
"""Two Windows builds of the working tree, each as `make windows` makes it from a copy of its
own: in folders of other names and depths, one after the other, in two time zones, with two
umasks and, where the test runs as root, as two users. The shipped program and the installer
come out the same, byte for byte. Then the second build signs, given a certificate on make's
command line by relative paths and its password in the environment: its program, its
signature removed, is the first's, and its installer is accepted against the certificate's
authority; the password is nowhere in what the build said or in its build tree. Built again
without the certificate, both files are the first's again.
Usage: reproduzierbar.py SOURCE_TREE VERSION"""

import filecmp
import hashlib
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest

from pruefmittel import testzertifikate

QUELLE, VERSION = sys.argv[1:3]
del sys.argv[1:3]
PASSWORT = "reproduzierbar, aber geheim"
DATEIEN = ("subnetzmaske.exe", f"subnetzmaske-{VERSION}.msi")


def git(*argumente):
    return subprocess.run(["git", "-C", QUELLE, *argumente], check=True, capture_output=True,
                          text=True).stdout


def kopieren(ziel):
    """The working tree as it is: a clone at its commit, with its changes and new files
    copied over; outside git, its files without build trees."""
    if subprocess.run(["git", "-C", QUELLE, "rev-parse"], capture_output=True).returncode != 0:
        shutil.copytree(QUELLE, ziel, ignore=shutil.ignore_patterns("build*"))
        return
    # Objects of its own: the other user may not enter the folder that holds the tree's.
    subprocess.run(["git", "clone", "-q", "--no-hardlinks", "--no-checkout", QUELLE, ziel],
                   check=True)
    subprocess.run(["git", "-C", ziel, "checkout", "-q", "--detach", git("rev-parse", "HEAD").strip()],
                   check=True)
    for name in git("ls-files", "-z", "-co", "--exclude-standard").split("\0"):
        if name and os.path.isfile(os.path.join(QUELLE, name)):
            os.makedirs(os.path.dirname(os.path.join(ziel, name)), exist_ok=True)
            shutil.copy2(os.path.join(QUELLE, name), os.path.join(ziel, name))
    for name in git("ls-files", "-z", "-d").split("\0"):
        if name:
            os.remove(os.path.join(ziel, name))


class Bau:
    """One copy of the working tree and the user, time zone and umask it is built with."""

    def __init__(self, ordner, zeitzone, umask, benutzer=None):
        self.baum, self.zeitzone, self.umask, self.benutzer = ordner, zeitzone, umask, benutzer
        kopieren(ordner)
        if benutzer:
            subprocess.run(["chown", "-R", f"{benutzer.pw_uid}:{benutzer.pw_gid}",
                            os.path.dirname(ordner)], check=True)

    def make(self, *argumente, umgebung=None):
        """`make windows` in the copy; gives what it said."""
        env = {name: wert for name, wert in os.environ.items()
               if not name.startswith("SIGN_") and name != "SOURCE_DATE_EPOCH"}
        env.update(TZ=self.zeitzone, **(umgebung or {}))
        befehl = ["make", "--no-print-directory", "windows", *argumente]
        if self.benutzer:
            env.update(HOME=os.path.dirname(self.baum), USER=self.benutzer.pw_name,
                       LOGNAME=self.benutzer.pw_name)
            befehl = ["setpriv", f"--reuid={self.benutzer.pw_uid}",
                      f"--regid={self.benutzer.pw_gid}", "--clear-groups", *befehl]
        antwort = subprocess.run(befehl, cwd=self.baum, env=env, capture_output=True, text=True,
                                 preexec_fn=lambda: os.umask(self.umask))
        assert antwort.returncode == 0, antwort.stdout[-3000:] + antwort.stderr[-3000:]
        return antwort.stdout + antwort.stderr

    def datei(self, name):
        return os.path.join(self.baum, "build-windows", name)


def anderer_benutzer():
    """Another user to build as, where the test may switch to one."""
    if os.geteuid() != 0:
        return None
    return pwd.getpwnam("nobody")


def sha256(pfad):
    with open(pfad, "rb") as datei:
        return hashlib.sha256(datei.read()).hexdigest()


class ZweiBauten(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.ordner)
        os.chmod(cls.ordner, 0o755)
        os.makedirs(os.path.join(cls.ordner, "a"))
        os.makedirs(os.path.join(cls.ordner, "zweiter", "bau"))
        cls.erster = Bau(os.path.join(cls.ordner, "a", "subnetzmaske"), "America/Los_Angeles",
                         0o022)
        cls.erster.make()
        cls.zweiter = Bau(os.path.join(cls.ordner, "zweiter", "bau", "quellen"), "Asia/Kolkata",
                          0o077, anderer_benutzer())
        cls.zweiter.make()
        for name in DATEIEN + ("subnetzmaske-debug.exe",):
            pfad = cls.erster.datei(name)
            print(f"{name}: {os.path.getsize(pfad)} bytes, sha256 {sha256(pfad)} (first build),",
                  f"{sha256(cls.zweiter.datei(name))} (second)", file=sys.stderr)

    def test_1_beide_bauten_gleich(self):
        for name in DATEIEN:
            with self.subTest(datei=name):
                self.assertTrue(filecmp.cmp(self.erster.datei(name), self.zweiter.datei(name),
                                            shallow=False))

    def test_2_signiert_und_wieder_ohne(self):
        zertifikate = testzertifikate(os.path.join(os.path.dirname(self.zweiter.baum),
                                                   "zertifikate"), PASSWORT)
        if self.zweiter.benutzer:
            subprocess.run(["chown", "-R", str(self.zweiter.benutzer.pw_uid),
                            os.path.dirname(zertifikate["ca.pem"])], check=True)
        relativ = {name: os.path.relpath(pfad, self.zweiter.baum)
                   for name, pfad in zertifikate.items()}
        gesagt = self.zweiter.make(f"SIGN_CERT={relativ['code.pem']}",
                                   f"SIGN_KEY={relativ['code.key']}",
                                   umgebung={"SIGN_PASS": PASSWORT})
        programm, paket = (self.zweiter.datei(name) for name in DATEIEN)
        for datei in (programm, paket):
            antwort = subprocess.run(["osslsigncode", "verify", "-CAfile", zertifikate["ca.pem"],
                                      "-in", datei], capture_output=True, text=True)
            self.assertEqual(antwort.returncode, 0, antwort.stdout + antwort.stderr)
        with tempfile.TemporaryDirectory() as ordner:
            ohne = os.path.join(ordner, "ohne.exe")
            subprocess.run(["osslsigncode", "remove-signature", "-in", programm, "-out", ohne],
                           check=True, capture_output=True)
            self.assertTrue(filecmp.cmp(ohne, self.erster.datei(DATEIEN[0]), shallow=False))
        self.assertNotIn(PASSWORT, gesagt)
        self.assertEqual(subprocess.run(["grep", "-rlF", PASSWORT, self.zweiter.datei("")],
                                        capture_output=True, text=True).stdout, "")

        self.zweiter.make()
        for name in DATEIEN:
            with self.subTest(datei=name):
                self.assertTrue(filecmp.cmp(self.erster.datei(name), self.zweiter.datei(name),
                                            shallow=False))


if __name__ == "__main__":
    unittest.main(verbosity=2)
