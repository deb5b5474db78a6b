#!/usr/bin/python3
"""The release signed as the build signs it, with a certificate authority and a code-signing
certificate that openssl makes for this test alone, the key given as PEM with its password and
as PKCS#12: the program, signed before it goes into the installer, and the installer, each
accepted by osslsigncode against that authority and against no other; the program's
certificate table where Windows looks for it; each file, its signature removed, the same
byte for byte as the one built unsigned; the password never on a command line or in what the
build says. Countersigned by a timestamp server only when one is named: one that openssl
runs here for the test. The signed installer installs under Wine (inside mit-wine.sh) and the
program starts from its shortcut. A certificate in a path with spaces signs. Any failure of a
step (a wrong or missing password, a missing key or certificate, the installer not built or
not signed) stops it with one line and leaves neither the program nor the installer, whatever
an earlier build left.
Usage (inside mit-wine.sh): signatur.py OBJCOPY PROGRAM-debug.exe PROGRAM.exe VERSION
                            AUSKUNFT.exe"""

import filecmp
import http.server
import ntpath
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unittest

import pefile

from pruefmittel import (msiexec, ordner, startmenue_im_paket, starten, testzertifikate, unix,
                         verknuepfung)

OBJCOPY, MIT_SYMBOLEN, PROGRAMM, VERSION, AUSKUNFT = sys.argv[1:6]
del sys.argv[1:6]
MSI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "msi")
STAND = os.path.join(MSI, "auslieferung.py")
AUSLIEFERN = os.path.join(MSI, "programm_ausliefern.py")
MSI_BAUEN = os.path.join(MSI, "msi_bauen.py")
PASSWORT = "Kenn wort & 'so' weiter"
WIN_CERT_REVISION_2_0, WIN_CERT_TYPE_PKCS_SIGNED_DATA = 0x0200, 0x0002
# The DER form of the object identifier of PKCS #7 signed data, 1.2.840.113549.1.7.2.
SIGNED_DATA = bytes.fromhex("06092a864886f70d010702")


class Zeitstempeldienst(http.server.ThreadingHTTPServer):
    """An RFC 3161 timestamp server on this machine, in FOLDER: `openssl ts -reply` answers
    each request, signed by a timestamping certificate of the test's authority."""

    def __init__(self, ordner, zertifikate):
        super().__init__(("127.0.0.1", 0), Zeitstempelanfrage)
        self.ordner, self.anfragen = ordner, 0
        schluessel, zertifikat = (os.path.join(ordner, name) for name in ("tsa.key", "tsa.pem"))
        erweiterungen = os.path.join(ordner, "tsa.ext")
        with open(erweiterungen, "w", encoding="ascii") as datei:
            datei.write("basicConstraints = CA:FALSE\nkeyUsage = critical, digitalSignature\n"
                        "extendedKeyUsage = critical, timeStamping\n")
        anfrage = os.path.join(ordner, "tsa.csr")
        for befehl in (["req", "-newkey", "rsa:2048", "-noenc", "-subj",
                        "/CN=Subnetzmaske Test Timestamps", "-keyout", schluessel, "-out", anfrage],
                       ["x509", "-req", "-in", anfrage, "-CA", zertifikate["ca.pem"], "-CAkey",
                        zertifikate["ca.key"], "-days", "2", "-extfile", erweiterungen,
                        "-out", zertifikat]):
            subprocess.run(["openssl", *befehl], check=True, capture_output=True)
        # osslsigncode names the timestamp's signer by its serial number (2.5 by that alone,
        # 2.9 also by its subject).
        self.seriennummer = subprocess.run(
            ["openssl", "x509", "-noout", "-serial", "-in", zertifikat], check=True,
            capture_output=True, text=True).stdout.strip().split("=")[1]
        with open(os.path.join(ordner, "serial"), "w", encoding="ascii") as datei:
            datei.write("01\n")
        self.konfiguration = os.path.join(ordner, "tsa.cnf")
        with open(self.konfiguration, "w", encoding="ascii") as datei:
            datei.write(f"[tsa]\ndefault_tsa = test\n[test]\nserial = {ordner}/serial\n"
                        f"signer_cert = {zertifikat}\nsigner_key = {schluessel}\n"
                        "signer_digest = sha256\ndefault_policy = 1.2.3.4.1\n"
                        "digests = sha256, sha384, sha512\ness_cert_id_alg = sha256\n")
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def adresse(self):
        return f"http://127.0.0.1:{self.server_address[1]}/"


class Zeitstempelanfrage(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        dienst = self.server
        anfrage = os.path.join(dienst.ordner, "anfrage.tsq")
        antwort = os.path.join(dienst.ordner, "antwort.tsr")
        with open(anfrage, "wb") as datei:
            datei.write(self.rfile.read(int(self.headers["Content-Length"])))
        subprocess.run(["openssl", "ts", "-reply", "-config", dienst.konfiguration,
                        "-queryfile", anfrage, "-out", antwort], check=True, capture_output=True)
        dienst.anfragen += 1
        with open(antwort, "rb") as datei:
            inhalt = datei.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(inhalt)))
        self.end_headers()
        self.wfile.write(inhalt)

    def log_message(self, *_):
        pass


def umgebung(signatur, werkzeuge=None):
    """The environment of a build with the signature settings SIGNATUR and no others; with
    WERKZEUGE, a folder whose programs come first on the PATH."""
    neu = {name: wert for name, wert in os.environ.items() if not name.startswith("SIGN_")}
    if werkzeuge:
        neu["PATH"] = werkzeuge + os.pathsep + neu["PATH"]
    return {**neu, **signatur}


def freigeben(ziel, signatur, werkzeuge=None):
    """The release step as the build runs it in the folder ZIEL, which holds the debug program
    (msi/CMakeLists.txt): what it depends on looked at, then the program as shipped and its
    installer, each step given both shipped files, until a step fails, as make stops there.
    Gives the last step's outcome."""
    programm = os.path.join(ziel, "subnetzmaske.exe")
    paket = os.path.join(ziel, f"subnetzmaske-{VERSION}.msi")
    for befehl in ([STAND, os.path.join(ziel, "auslieferung.stand"), programm, paket],
                   [AUSLIEFERN, OBJCOPY, os.path.join(ziel, "subnetzmaske-debug.exe"), programm,
                    paket],
                   [MSI_BAUEN, VERSION, programm, paket, programm]):
        antwort = subprocess.run(befehl, env=umgebung(signatur, werkzeuge), capture_output=True,
                                 text=True)
        if antwort.returncode != 0:
            break
    return antwort


def werkzeug_das_scheitert(ordner, name, wann):
    """A folder in which the program NAME fails, saying so, when its arguments match the shell
    pattern WANN, and is the real one otherwise."""
    os.makedirs(ordner, exist_ok=True)
    pfad = os.path.join(ordner, name)
    with open(pfad, "w", encoding="utf-8") as datei:
        datei.write(f'#!/bin/sh\ncase "$*" in {wann}) echo "{name}: planted failure" >&2; '
                    f'exit 3;; esac\nexec {shutil.which(name)} "$@"\n')
    os.chmod(pfad, 0o755)
    return ordner


def osslsigncode(*argumente):
    return subprocess.run(["osslsigncode", *argumente], capture_output=True, text=True)


def ohne_signatur(datei, ziel):
    antwort = osslsigncode("remove-signature", "-in", datei, "-out", ziel)
    assert antwort.returncode == 0, antwort.stdout + antwort.stderr
    return ziel


class Signiert(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.ordner)
        cls.zertifikate = testzertifikate(os.path.join(cls.ordner, "zertifikate"), PASSWORT)
        cls.fremde = testzertifikate(os.path.join(cls.ordner, "fremde"), "ein anderes")
        # osslsigncode as the build finds it on the PATH, but noting its arguments first.
        cls.werkzeuge = cls.neu("werkzeuge")
        cls.aufrufe = os.path.join(cls.ordner, "aufrufe")
        spion = os.path.join(cls.werkzeuge, "osslsigncode")
        with open(spion, "w", encoding="utf-8") as datei:
            datei.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >>'{cls.aufrufe}'\n"
                        f"exec {shutil.which('osslsigncode')} \"$@\"\n")
        os.chmod(spion, 0o755)
        z = cls.zertifikate
        cls.signiert = {
            "PEM": cls.ausliefern("pem", {"SIGN_CERT": z["code.pem"], "SIGN_KEY": z["code.key"],
                                          "SIGN_PASS": PASSWORT}),
            "PKCS#12": cls.ausliefern("p12", {"SIGN_PKCS12": z["code.p12"],
                                              "SIGN_PASS": PASSWORT}),
        }
        cls.zeitstempel = Zeitstempeldienst(cls.neu("zeitstempel"), z)
        cls.addClassCleanup(cls.zeitstempel.shutdown)
        cls.mit_zeitstempel = cls.ausliefern("mit-zeitstempel", {
            "SIGN_PKCS12": z["code.p12"], "SIGN_PASS": PASSWORT,
            "SIGN_TIMESTAMP": cls.zeitstempel.adresse()})

    @classmethod
    def neu(cls, name):
        pfad = os.path.join(cls.ordner, name)
        os.mkdir(pfad)
        return pfad

    @classmethod
    def ausliefern(cls, name, signatur):
        """Both steps of the release as the build runs them: the program file that is shipped
        and the installer with it, signed. Gives their paths and what the steps said."""
        ziel = cls.neu(name)
        programm = os.path.join(ziel, "subnetzmaske.exe")
        paket = os.path.join(ziel, "subnetzmaske.msi")
        gesagt = ""
        for befehl in ([AUSLIEFERN, OBJCOPY, MIT_SYMBOLEN, programm],
                       [MSI_BAUEN, VERSION, programm, paket]):
            antwort = subprocess.run(befehl, env=umgebung(signatur, cls.werkzeuge),
                                     capture_output=True, text=True, check=True)
            gesagt += antwort.stdout + antwort.stderr
        im_paket = os.path.join(ziel, "ausgepackt")
        subprocess.run(["msiextract", "-C", im_paket, paket], check=True, capture_output=True)
        return {"programm": programm, "paket": paket, "gesagt": gesagt,
                "programm im paket": os.path.join(im_paket, "subnetzmaske", "subnetzmaske.exe")}

    def test_osslsigncode_nimmt_beide_an_gegen_ihre_autoritaet_nicht_gegen_eine_andere(self):
        for art, dateien in self.signiert.items():
            for welche in ("programm im paket", "paket"):
                with self.subTest(art=art, datei=welche):
                    antwort = osslsigncode("verify", "-CAfile", self.zertifikate["ca.pem"],
                                           "-in", dateien[welche])
                    bericht = antwort.stdout + antwort.stderr
                    self.assertEqual(antwort.returncode, 0, bericht)
                    self.assertIn("Signature verification: ok", bericht)
                    self.assertRegex(bericht, r"Message digest algorithm\s*: SHA256")
                    self.assertIn("Subject: /CN=Subnetzmaske Test Code Signing", bericht)
                    # No timestamp server was named, so none countersigned.
                    self.assertIn("Timestamp is not available", bericht)
                    fremd = osslsigncode("verify", "-CAfile", self.fremde["ca.pem"],
                                         "-in", dateien[welche])
                    self.assertNotEqual(fremd.returncode, 0, fremd.stdout)
            self.assertTrue(filecmp.cmp(dateien["programm im paket"], dateien["programm"],
                                        shallow=False))

    def test_zeitstempel_vom_genannten_dienst(self):
        # The program and the installer asked it once each, the signatures for the layout not.
        self.assertEqual(self.zeitstempel.anfragen, 2)
        for welche in ("programm im paket", "paket"):
            with self.subTest(datei=welche):
                antwort = osslsigncode("verify", "-CAfile", self.zertifikate["ca.pem"],
                                       "-TSA-CAfile", self.zertifikate["ca.pem"],
                                       "-in", self.mit_zeitstempel[welche])
                bericht = antwort.stdout + antwort.stderr
                self.assertEqual(antwort.returncode, 0, bericht)
                self.assertIn("Timestamp Server Signature verification: ok", bericht)
                self.assertIn(f"Serial : {self.zeitstempel.seriennummer}", bericht)

    def test_zertifikatstabelle_im_programm(self):
        for art, dateien in self.signiert.items():
            with self.subTest(art=art):
                with open(dateien["programm"], "rb") as datei:
                    daten = datei.read()
                pe = pefile.PE(data=daten)
                tabelle = pe.OPTIONAL_HEADER.DATA_DIRECTORY[
                    pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_SECURITY"]]
                # Its address is a place in the file, at the end, where nothing is loaded.
                self.assertGreater(tabelle.Size, 8)
                self.assertEqual(tabelle.VirtualAddress + tabelle.Size, len(daten))
                laenge, revision, typ = struct.unpack_from("<IHH", daten, tabelle.VirtualAddress)
                self.assertLessEqual(laenge, tabelle.Size)
                self.assertEqual((revision, typ),
                                 (WIN_CERT_REVISION_2_0, WIN_CERT_TYPE_PKCS_SIGNED_DATA))
                anfang = tabelle.VirtualAddress + 8
                self.assertIn(SIGNED_DATA, daten[anfang:anfang + 32])
                self.assertTrue(pe.verify_checksum())
        unsigniert = pefile.PE(PROGRAMM).OPTIONAL_HEADER.DATA_DIRECTORY[
            pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_SECURITY"]]
        self.assertEqual((unsigniert.VirtualAddress, unsigniert.Size), (0, 0))

    def test_ohne_signatur_wie_unsigniert_gebaut(self):
        # How anyone checks a signed release against the sources: the program without its
        # signature is the one built; the installer without its signature is the one built
        # with the signed program.
        for art, dateien in self.signiert.items():
            with self.subTest(art=art), tempfile.TemporaryDirectory() as ordner:
                programm = ohne_signatur(dateien["programm im paket"],
                                         os.path.join(ordner, "programm.exe"))
                self.assertTrue(filecmp.cmp(programm, PROGRAMM, shallow=False))
                nachgebaut = os.path.join(ordner, "nachgebaut.msi")
                subprocess.run([MSI_BAUEN, VERSION, dateien["programm im paket"], nachgebaut],
                               env=umgebung({}), check=True)
                paket = ohne_signatur(dateien["paket"], os.path.join(ordner, "paket.msi"))
                self.assertTrue(filecmp.cmp(paket, nachgebaut, shallow=False))
                self.assertFalse(filecmp.cmp(dateien["paket"], nachgebaut, shallow=False))

    def test_passwort_nie_im_befehl_und_nie_gesagt(self):
        with open(self.aufrufe, encoding="utf-8") as datei:
            aufrufe = datei.read().splitlines()
        # In each of the three releases, the program and the installer signed with the key;
        # the signatures for their layout alone need no password.
        mit_schluessel = [a for a in aufrufe if a.startswith("sign ") and "-n layout" not in a]
        self.assertEqual(len(mit_schluessel), 3 * 2, aufrufe)
        for aufruf in mit_schluessel:
            self.assertRegex(aufruf, r" -readpass /dev/fd/\d+ ")
        self.assertEqual([a for a in aufrufe if PASSWORT in a], [])
        for dateien in (*self.signiert.values(), self.mit_zeitstempel):
            self.assertNotIn(PASSWORT, dateien["gesagt"])

    def test_ein_fehler_laesst_nichts_zum_ausliefern(self):
        # Whatever an earlier build left, signed or not, a release step that fails leaves
        # neither the program nor the installer; the debug program stays.
        z = self.zertifikate
        fehlt = os.path.join(self.ordner, "fehlt.key")
        pem = {"SIGN_CERT": z["code.pem"], "SIGN_KEY": z["code.key"], "SIGN_PASS": PASSWORT}
        scheitert = os.path.join(self.ordner, "scheitert")
        faelle = [
            ("wrong password", {**pem, "SIGN_PASS": "falsch"}, None,
             ["programm_ausliefern.py", z["code.key"], "password"]),
            ("no password", {**pem, "SIGN_PASS": ""}, None,
             ["programm_ausliefern.py", z["code.key"], "password"]),
            ("PKCS#12, wrong password", {"SIGN_PKCS12": z["code.p12"], "SIGN_PASS": "falsch"},
             None, ["programm_ausliefern.py", z["code.p12"], "password"]),
            ("missing key", {**pem, "SIGN_KEY": fehlt}, None,
             ["auslieferung.py", f"SIGN_KEY={fehlt}", "no such file"]),
            ("certificate without key", {"SIGN_CERT": z["code.pem"], "SIGN_PASS": PASSWORT},
             None, ["auslieferung.py", "SIGN_KEY is missing"]),
            ("key without certificate", {"SIGN_KEY": z["code.key"], "SIGN_PASS": PASSWORT},
             None, ["auslieferung.py", "SIGN_CERT is missing"]),
            ("installer not built", pem,
             werkzeug_das_scheitert(os.path.join(scheitert, "wixl"), "wixl", "*"),
             ["msi_bauen.py", "wixl failed"]),
            ("installer not signed", pem,
             werkzeug_das_scheitert(os.path.join(scheitert, "msi"), "osslsigncode",
                                    f"*-n\\ Subnetzmaske\\ {VERSION}*"),
             ["msi_bauen.py", "signing", "planted failure"]),
        ]
        vorher = {art: self.neu(f"vorher {art}") for art in ("signed", "unsigned")}
        for art, vorlage in vorher.items():
            shutil.copyfile(MIT_SYMBOLEN, os.path.join(vorlage, "subnetzmaske-debug.exe"))
            antwort = freigeben(vorlage, pem if art == "signed" else {})
            self.assertEqual(antwort.returncode, 0, antwort.stderr)
        for fall, signatur, werkzeuge, erwartet in faelle:
            for art, vorlage in vorher.items():
                with self.subTest(fall=fall, after=art), tempfile.TemporaryDirectory() as ziel:
                    ziel = os.path.join(ziel, "build")
                    shutil.copytree(vorlage, ziel)
                    self.assertIn(f"subnetzmaske-{VERSION}.msi", os.listdir(ziel))
                    antwort = freigeben(ziel, signatur, werkzeuge)
                    self.assertNotEqual(antwort.returncode, 0)
                    self.assertEqual(antwort.stdout, "")
                    # One line of the step's, after what a failing wixl says itself.
                    *werkzeug, zeile = antwort.stderr.splitlines()
                    self.assertEqual([w for w in werkzeug if not w.startswith("wixl: ")], [])
                    self.assertTrue(zeile.startswith(f"{erwartet[0]}: "), zeile)
                    for teil in erwartet[1:]:
                        self.assertIn(teil.lower(), zeile.lower())
                    self.assertNotIn(PASSWORT, antwort.stderr)
                    self.assertEqual(sorted(set(os.listdir(ziel)) - {"auslieferung.stand"}),
                                     ["subnetzmaske-debug.exe"])

    def test_zertifikat_in_einem_pfad_mit_leerzeichen(self):
        z = self.zertifikate
        schule = self.neu("Zertifikate der Schule")
        signatur = {"SIGN_PASS": PASSWORT}
        for name, quelle in (("SIGN_CERT", "code.pem"), ("SIGN_KEY", "code.key")):
            signatur[name] = os.path.join(schule, f"Code Signing {quelle}")
            shutil.copyfile(z[quelle], signatur[name])
        ziel = self.neu("mit leerzeichen")
        shutil.copyfile(MIT_SYMBOLEN, os.path.join(ziel, "subnetzmaske-debug.exe"))
        antwort = freigeben(ziel, signatur)
        self.assertEqual(antwort.returncode, 0, antwort.stderr)
        for datei in ("subnetzmaske.exe", f"subnetzmaske-{VERSION}.msi"):
            with self.subTest(datei=datei):
                pruefung = osslsigncode("verify", "-CAfile", z["ca.pem"],
                                        "-in", os.path.join(ziel, datei))
                self.assertEqual(pruefung.returncode, 0, pruefung.stdout + pruefung.stderr)
                self.assertIn("Subject: /CN=Subnetzmaske Test Code Signing", pruefung.stdout)

    def test_installiert_unter_wine_und_startet(self):
        dateien = self.signiert["PEM"]
        self.assertEqual(msiexec("/i", dateien["paket"]), 0)
        exe = ntpath.join(ordner()["ProgramFiles"], "subnetzmaske", "subnetzmaske.exe")
        self.assertTrue(filecmp.cmp(unix(exe), dateien["programm"], shallow=False))
        lnk = verknuepfung("Subnetzmaske", startmenue_im_paket(dateien["paket"]))
        self.assertIsNotNone(lnk, "no shortcut in the Start menu")
        starten(lnk, exe, AUSKUNFT)
        self.assertEqual(msiexec("/x", dateien["paket"]), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
