#!/usr/bin/python3
"""Writes the metrics of the page's face as a C++ header, so that the program sizes its labels
without waiting for the face to load or asking the browser: units per em, ascent and descent,
and the advance width of every character of Latin-1 in the regular and the bold weight.
Usage: schrift_masse.py NORMAL.ttf FETT.ttf AUSGABE.h"""

import sys

from fontTools.ttLib import TTFont

ZEICHEN = range(0x20, 0x100)


def masse(pfad):
    schrift = TTFont(pfad)
    zeichen = schrift.getBestCmap()
    breiten = schrift["hmtx"]
    # Characters the face lacks are as wide as its missing-glyph box.
    fehlt = breiten[".notdef"][0]
    return (schrift["head"].unitsPerEm, schrift["hhea"].ascent, -schrift["hhea"].descent,
            [breiten[zeichen[z]][0] if z in zeichen else fehlt for z in ZEICHEN])


def tabelle(name, werte):
    zeilen = [", ".join(str(w) for w in werte[i:i + 16]) for i in range(0, len(werte), 16)]
    return f"inline constexpr std::array<std::uint16_t, {len(werte)}> {name} = {{\n    " + \
        ",\n    ".join(zeilen) + "};\n"


def main():
    normal, fett, ausgabe = sys.argv[1:4]
    em, ober, unter, breiten_normal = masse(normal)
    _, _, _, breiten_fett = masse(fett)
    with open(ausgabe, "w", encoding="utf-8") as datei:
        datei.write("// Made from the page's face at build time by toolkit/web/schrift_masse.py.\n"
                    "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
                    f"inline constexpr int schrift_em = {em};\n"
                    f"inline constexpr int schrift_oberlaenge = {ober};\n"
                    f"inline constexpr int schrift_unterlaenge = {unter};\n"
                    f"inline constexpr char32_t schrift_erstes_zeichen = {ZEICHEN.start};\n"
                    + tabelle("breiten_normal", breiten_normal)
                    + tabelle("breiten_fett", breiten_fett))


if __name__ == "__main__":
    main()
