#!/usr/bin/python3
"""Puts the browser build into one page: the program (Emscripten's JavaScript, its WebAssembly
taken out of it for the page's script to decode), the form as it stands at start (markup,
style and size, made by form_vorab.js, and the title that the program gives the page), the
page's two scripts and its stylesheet, the embedded face, the main icon and the face's licence.
The page's script is given the list of the events it hands the program (EREIGNISSE).
The page's Content-Security-Policy allows nothing but its own scripts and stylesheet, by their
hashes, WebAssembly, the face and the icon.
Usage: seite_bauen.py VORLAGE STIL KOPF_SKRIPT SKRIPT EREIGNISSE PROGRAMM NAME VORAB SCHRIFT_NORMAL
       SCHRIFT_FETT SYMBOL LIZENZ AUSGABE
NAME is the program's, the page's heading."""

import base64
import hashlib
import json
import re
import sys


def lesen(pfad, modus="r"):
    with open(pfad, modus, **({} if "b" in modus else {"encoding": "utf-8"})) as datei:
        return datei.read()


def b64(pfad):
    return base64.b64encode(lesen(pfad, "rb")).decode("ascii")


def hash_von(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def richtlinie(skripte, stil):
    """The page's Content-Security-Policy."""
    return ("default-src 'none'; script-src " + " ".join(map(hash_von, skripte)) +
            " 'wasm-unsafe-eval'; style-src " + hash_von(stil) +
            "; font-src data:; img-src data:; base-uri 'none'; form-action 'none'")


def lizenz(copyright_datei):
    """The face's part of Debian's copyright file, safe inside an HTML comment."""
    teil = lesen(copyright_datei).split("\nFiles: debian/")[0]
    return teil.replace("--", "- -").replace("<", "(").replace(">", ")")


# Emscripten's single file holds its module as the one data URL with content in the program
# (3.1.6: `wasmBinaryFile="data:..."`, 3.1.69: `function findWasmBinary(){var f="data:..."`);
# left empty, the program takes the module it is given.
MODUL = re.compile(r'("data:application/octet-stream;base64,)([A-Za-z0-9+/=]+)"')


def als_text(liste):
    """The JSON list as a string of JavaScript's that holds it, in one line."""
    return json.dumps(json.dumps(json.loads(liste), ensure_ascii=False, separators=(",", ":")),
                      ensure_ascii=False)


def modul_heraus(programm):
    """The program without its module, and the module in base64."""
    funde = MODUL.findall(programm)
    if len(funde) != 1:
        sys.exit(f"seite_bauen.py: the program holds {len(funde)} WebAssembly modules as data "
                 "URLs where one was expected: was it linked with -sSINGLE_FILE=1?")
    return MODUL.sub(r'\1"', programm), funde[0][1]


def main():
    (vorlage, stil, kopf_skript, skript, ereignisse, programm, name, vorab, normal, fett, symbol,
     lizenz_datei, ausgabe) = sys.argv[1:14]
    form = json.loads(lesen(vorab))
    kopf = lesen(kopf_skript).replace("@FORM_MASSE@", form["masse"])
    programm_code, modul = modul_heraus(lesen(programm))
    code = programm_code + "\n" + (lesen(skript).replace("@MODUL@", modul)
                                    .replace('"@EREIGNISSE@"', als_text(lesen(ereignisse))))
    css = (lesen(stil).replace("@SCHRIFT_NORMAL@", b64(normal))
           .replace("@SCHRIFT_FETT@", b64(fett)) + form["css"])
    teile = {"@CSP@": richtlinie([kopf, code], css), "@TITEL@": form["titel"], "@NAME@": name,
             "@SYMBOL@": "data:image/x-icon;base64," + b64(symbol),
             "@LIZENZ@": lizenz(lizenz_datei), "@STIL@": css, "@KOPF_SKRIPT@": kopf,
             "@SKRIPT@": code, "@NUMMERN@": form["nummern"], "@FORM@": form["html"]}
    seite = lesen(vorlage)
    # One pass, so that nothing put in is searched again.
    anfang = 0
    ergebnis = []
    while (stelle := seite.find("@", anfang)) >= 0:
        ende = seite.find("@", stelle + 1)
        schluessel = seite[stelle:ende + 1]
        if ende < 0 or schluessel not in teile:
            sys.exit(f"{vorlage}: unknown placeholder at {stelle}")
        ergebnis += [seite[anfang:stelle], teile[schluessel]]
        anfang = ende + 1
    ergebnis.append(seite[anfang:])
    with open(ausgabe, "w", encoding="utf-8") as datei:
        datei.write("".join(ergebnis))


if __name__ == "__main__":
    main()
