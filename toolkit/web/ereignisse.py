#!/usr/bin/python3
"""Writes the list of the DOM events that the page hands the program (ereignisse.json) as a C++
header: the kinds of event by the numbers the page gives them, their order in the list; and for
each class of element that keeps keys of its own from the browser, those keys (by their
KeyboardEvent.key), numbered from 1 in their order, 0 being any other. The page's script reads
the same list (seite_bauen.py puts it in), so that the two cannot differ.
Usage: ereignisse.py EREIGNISSE.json AUSGABE.h"""

import json
import sys


def main():
    quelle, ausgabe = sys.argv[1:3]
    with open(quelle, encoding="utf-8") as datei:
        liste = json.load(datei)
    arten = "".join(f"  {art},  // {', '.join(namen)}\n" for art, namen in liste["arten"].items())
    tasten = "".join(
        f"\n// The keys an element of the class {klasse} keeps from the browser.\n"
        f"enum class taste_{klasse} {{\n  keine,\n"
        + "".join(f"  {taste},  // {key}\n" for taste, key in namen.items()) + "};\n"
        for klasse, namen in liste["tasten"].items())
    with open(ausgabe, "w", encoding="utf-8") as datei:
        datei.write("// Made by toolkit/web/ereignisse.py from toolkit/web/ereignisse.json.\n"
                    "#pragma once\n\n"
                    "// A DOM event as the page hands it over, by its number.\n"
                    f"enum class ereignis_art {{\n{arten}}};\n{tasten}")


if __name__ == "__main__":
    main()
