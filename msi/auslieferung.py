#!/usr/bin/python3 -B
"""What the steps of the Windows release share: the date of the sources, which the installer
carries instead of the time of the build; files that appear only once they are whole; and the
Authenticode signature that each shipped file gets when the builder names a certificate, made
with Debian's osslsigncode (SHA-256).

The builder names the certificate in the environment, or on make's command line, which passes
it on; a relative path is taken from the top of the source tree, where make runs:
  SIGN_CERT, SIGN_KEY  the certificate, with the chain up to its authority, and its private
                       key, PEM or DER;
  SIGN_PKCS12          or both in one PKCS#12 file;
  SIGN_PASS            the password of the key or of the PKCS#12 file, where it has one;
  SIGN_TIMESTAMP       the address of an RFC 3161 timestamp server that countersigns; without
                       one, a signature counts only while its certificate is valid.
The password reaches osslsigncode through a pipe, never on a command line, and nothing here
prints it.

Run as a script, it writes into STAND what the release depends on besides its files: the date
of the sources and which certificate signs, only when that changed, so that the build makes
the shipped files again exactly then. Each step of the release is given the files that are
shipped (SHIPPED): a step that fails removes them all.
Usage: auslieferung.py STAND SHIPPED..."""

import contextlib
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass

BAUM = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Abbruch(Exception):
    """A step cannot go on; the message says why, in one line."""


def quelldatum():
    """The date of the sources, in seconds since 1970: SOURCE_DATE_EPOCH where the builder
    sets it, else the date of the last commit, else, in sources outside git, the date of
    the last entry in the Debian changelog, as dpkg takes it."""
    wert = os.environ.get("SOURCE_DATE_EPOCH")
    if wert is None:
        wert = letzter_commit() or subprocess.run(
            ["dpkg-parsechangelog", "-l", os.path.join(BAUM, "debian", "changelog"),
             "-S", "Timestamp"], check=True, capture_output=True, text=True).stdout.strip()
    if not re.fullmatch(r"\d+", wert):
        raise Abbruch(f"SOURCE_DATE_EPOCH={wert} is not a number of seconds")
    return int(wert)


def letzter_commit():
    """The date of the last commit, when the source tree is a git tree of its own, or None.
    A git tree whose history cannot be read (its objects in a folder the builder may not
    enter) stops the build: another date would make another package."""
    def git(*argumente):
        return subprocess.run(["git", "-C", BAUM, *argumente], capture_output=True, text=True)
    oben = git("rev-parse", "--show-toplevel")
    if (oben.returncode != 0 or not os.path.samefile(oben.stdout.strip(), BAUM)
            or git("rev-parse", "-q", "--verify", "HEAD").returncode != 0):
        return None
    letzter = git("log", "-1", "--format=%ct")
    if letzter.returncode != 0:
        raise Abbruch(f"the date of the last commit is unreadable: {letzter.stderr.strip()}")
    return letzter.stdout.strip()


@dataclass(frozen=True)
class Signatur:
    """Who signs: the files that hold the certificate and the key, and how."""
    zertifikat: str = ""
    schluessel: str = ""
    pkcs12: str = ""
    passwort: str = ""
    zeitstempel: str = ""

    def dateien(self):
        return {name: pfad for name, pfad in (("SIGN_CERT", self.zertifikat),
                                              ("SIGN_KEY", self.schluessel),
                                              ("SIGN_PKCS12", self.pkcs12)) if pfad}


def signatur_aus_umgebung():
    """The signature the builder asks for, or None for unsigned files."""
    def datei(name):
        pfad = os.environ.get(name, "")
        return pfad and os.path.join(BAUM, pfad)

    signatur = Signatur(datei("SIGN_CERT"), datei("SIGN_KEY"), datei("SIGN_PKCS12"),
                        os.environ.get("SIGN_PASS", ""), os.environ.get("SIGN_TIMESTAMP", ""))
    dateien = signatur.dateien()
    if not dateien:
        return None
    if signatur.pkcs12 and (signatur.zertifikat or signatur.schluessel):
        raise Abbruch("signing: give SIGN_PKCS12 or SIGN_CERT with SIGN_KEY, not both")
    if not signatur.pkcs12 and not (signatur.zertifikat and signatur.schluessel):
        fehlt = "SIGN_KEY" if signatur.zertifikat else "SIGN_CERT"
        raise Abbruch(f"signing: {fehlt} is missing, SIGN_CERT and SIGN_KEY go together")
    for name, pfad in dateien.items():
        if not os.path.isfile(pfad):
            raise Abbruch(f"signing: {name}={pfad}: no such file")
    return signatur


def signieren(datei, beschreibung, signatur):
    """Signs the file in place, with BESCHREIBUNG as the name that Windows shows for it (the
    UAC prompt of an installer shows it as the program's name)."""
    befehl = ["osslsigncode", "sign", "-h", "sha256", "-n", beschreibung]
    if signatur.pkcs12:
        befehl += ["-pkcs12", signatur.pkcs12]
    else:
        befehl += ["-certs", signatur.zertifikat, "-key", signatur.schluessel]
    if signatur.zeitstempel:
        befehl += ["-ts", signatur.zeitstempel]
    signiert = datei + ".signiert"
    with passwort_lesbar(signatur.passwort) as (argumente, offen):
        # Without a terminal to ask on and with nothing to read, a key that wants a password
        # it was not given fails at once.
        antwort = subprocess.run(befehl + argumente + ["-in", datei, "-out", signiert],
                                 stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                 pass_fds=offen, start_new_session=True)
    if antwort.returncode != 0:
        with contextlib.suppress(FileNotFoundError):
            os.remove(signiert)
        raise Abbruch(f"signing {os.path.basename(datei)} failed: "
                      f"{erste_meldung(antwort.stderr + antwort.stdout)}")
    os.replace(signiert, datei)


@contextlib.contextmanager
def passwort_lesbar(passwort):
    """The arguments by which osslsigncode reads the password, from a pipe that holds it, and
    the pipe's end to hand to it; none without a password."""
    if not passwort:
        yield [], ()
        return
    lesen, schreiben = os.pipe()
    try:
        with os.fdopen(schreiben, "w") as rohr:
            rohr.write(passwort)
        yield ["-readpass", f"/dev/fd/{lesen}"], (lesen,)
    finally:
        os.close(lesen)


def erste_meldung(ausgabe):
    """osslsigncode's first message, without OpenSSL's error stack, the prompts for a
    password that it could not read and its closing "Failed"."""
    for zeile in ausgabe.replace("Enter PEM pass phrase:", "\n").splitlines():
        zeile = zeile.strip()
        if zeile and zeile != "Failed" and not re.match(r"[0-9A-F]+:error:", zeile):
            return zeile
    return "osslsigncode gave no reason"


def unsigniert_wie_signiert(datei):
    """Lays out a program or an installer as osslsigncode leaves every file whose signature
    it removes: a program padded with zeros to a multiple of eight bytes, its checksum made
    for that; an installer with the same streams, but in osslsigncode's order. So the file
    built unsigned equals a signed one with its signature removed. osslsigncode writes that
    layout only for a signature, so the file is signed with a certificate made for this
    alone, and that signature is removed again."""
    with tempfile.TemporaryDirectory(dir=os.path.dirname(os.path.abspath(datei))) as ordner:
        zertifikat = os.path.join(ordner, "zertifikat.pem")
        schluessel = os.path.join(ordner, "schluessel.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                        "ec_paramgen_curve:P-256", "-noenc", "-subj", "/CN=layout", "-days", "1",
                        "-keyout", schluessel, "-out", zertifikat], check=True,
                       capture_output=True)
        signiert = os.path.join(ordner, "signiert")
        os.replace(datei, signiert)
        signieren(signiert, "layout", Signatur(zertifikat, schluessel))
        subprocess.run(["osslsigncode", "remove-signature", "-in", signiert, "-out", datei],
                       check=True, capture_output=True)


def entstehen(ziel, machen):
    """Makes the file ZIEL with MACHEN(folder), which makes it in a folder beside ZIEL and
    gives its path there: only a whole file takes the name ZIEL, and what had that name is
    gone first, so that a step that fails leaves no file half made or half signed."""
    with contextlib.suppress(FileNotFoundError):
        os.remove(ziel)
    ziel = os.path.abspath(ziel)
    with tempfile.TemporaryDirectory(dir=os.path.dirname(ziel),
                                     prefix=f".{os.path.basename(ziel)}.") as ordner:
        os.replace(machen(ordner), ziel)


def schritt(machen, auslieferung):
    """Runs a step of the release. A step that fails, for whatever reason, removes every file
    of the release it is given in AUSLIEFERUNG, whichever build made them, so that nothing is
    left to ship by mistake (an installer of an earlier build, or one that is not signed);
    one that cannot go on says why in one line."""
    try:
        machen()
    except BaseException as fehler:
        for datei in auslieferung:
            with contextlib.suppress(FileNotFoundError):
                os.remove(datei)
        if isinstance(fehler, subprocess.CalledProcessError):
            fehler = Abbruch(f"{os.path.basename(fehler.cmd[0])} failed "
                             f"(exit status {fehler.returncode})")
        if not isinstance(fehler, Abbruch):
            raise
        print(f"{os.path.basename(sys.argv[0])}: {fehler}", file=sys.stderr)
        sys.exit(1)


def stand_schreiben(stand):
    zeilen = [f"SOURCE_DATE_EPOCH={quelldatum()}"]
    signatur = signatur_aus_umgebung()
    if signatur:
        # Which files, and whether they changed; never what they hold.
        for name, pfad in signatur.dateien().items():
            info = os.stat(pfad)
            zeilen.append(f"{name}={pfad} {info.st_size} {info.st_mtime_ns}")
        zeilen.append(f"SIGN_TIMESTAMP={signatur.zeitstempel}")
    text = "\n".join(zeilen) + "\n"
    with contextlib.suppress(FileNotFoundError), open(stand, encoding="utf-8") as datei:
        if datei.read() == text:
            return
    with open(stand, "w", encoding="utf-8") as datei:
        datei.write(text)


if __name__ == "__main__":
    schritt(lambda: stand_schreiben(sys.argv[1]), sys.argv[2:])
