#!/usr/bin/python3
"""The README's picture (docs/fenster.png) is the window as it opens: the window, rendered
offscreen by fenster_foto, equals it pixel for pixel, except inside the scroll bar's two arrow
buttons, whose glyphs Qt's own style draws a little differently from one Qt release to the next
(6.4 and 6.8). `make screenshot` makes the picture anew.
Usage: bild_pruefen.py FENSTER_FOTO FORM_UI BILD"""

import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from PIL import Image, ImageChops


def geometrie(widget):
    rechteck = widget.find("./property[@name='geometry']/rect")
    return [int(rechteck.findtext(feld)) for feld in ("x", "y", "width", "height")]


def pfeil_knoepfe(form_ui):
    """The arrow buttons of ScrollBar1 in the window's pixels: squares as wide as the bar is high
    at its two ends. Each control's place is relative to its parent's; the form's own is its
    place on the screen."""
    baum = ET.parse(form_ui)
    eltern = {kind: vater for vater in baum.iter() for kind in vater}
    leiste = baum.find(".//widget[@name='ScrollBar1']")
    x = y = 0
    knoten = leiste
    while eltern[knoten].tag == "widget":
        x, y = x + geometrie(knoten)[0], y + geometrie(knoten)[1]
        knoten = eltern[knoten]
    breite, hoehe = geometrie(leiste)[2:]
    return [(x, y, x + hoehe, y + hoehe), (x + breite - hoehe, y, x + breite, y + hoehe)]


def main():
    fenster_foto, form_ui, bild = sys.argv[1:4]
    with tempfile.NamedTemporaryFile(suffix=".png") as foto:
        subprocess.run([fenster_foto, foto.name], check=True)
        jetzt = Image.open(foto.name).convert("RGB")
    im_readme = Image.open(bild).convert("RGB")
    if jetzt.size != im_readme.size:
        sys.exit(f"{bild} is {im_readme.size}, the window {jetzt.size}: make screenshot")
    unterschied = ImageChops.difference(jetzt, im_readme)
    for knopf in pfeil_knoepfe(form_ui):
        unterschied.paste((0, 0, 0), knopf)
    if (bereich := unterschied.getbbox()) is not None:
        anzahl = sum(1 for p in unterschied.getdata() if p != (0, 0, 0))
        sys.exit(f"{bild} no longer shows the window as it opens: {anzahl} pixels differ within "
                 f"{bereich}; make screenshot makes it anew")
    print(f"{bild} shows the window as it opens (arrow glyphs aside: {pfeil_knoepfe(form_ui)})")


if __name__ == "__main__":
    main()
