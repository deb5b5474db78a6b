"""Where the form's controls stand on the page at zoom 1, and what a browser's picture of the
page must show there: the frames of the boxes, fields and buttons, every marker's outline and
fill, every digit's ink in its cell, and the scroll bar's thumb at its position. Places are the
form's pixels, which are the page's CSS pixels; a picture is a PIL image of the viewport at one
device pixel per CSS pixel.

    fehler = abweichungen(bild, ursprung, panel_werte(ip=(253, 0, 0, 0)), position=253)
"""

import time

ROT, WEISS, SCHWARZ = (255, 0, 0), (255, 255, 255), (0, 0, 0)
# The frames' dark line and the form's own colour.
GRAU, HINTERGRUND = (0x9F,) * 3, (0xEF,) * 3

FORM_GROESSE = (769, 587)
# Boxes, buttons and the bar in the form: left, top, width, height.
AUSGABE = (8, 8, 753, 433)
PANELS = {"ip_adresse": (16, 24, 731, 129), "subnetzmaske": (16, 160, 731, 129),
          "und_ergebnis": (16, 296, 731, 129)}
EINGABE = (8, 448, 753, 129)
RADIOGRUPPEN = {"adressen": (312, 488, 217, 81), "bloecke": (536, 488, 217, 81)}
KNOEPFE = {"Button1": (231, 464, 75, 25), "Button2": (231, 495, 75, 25)}
LEISTE = (312, 464, 442, 17)
LEISTE_MAX = 255

# Inside a panel box: the digits and markers of the 32 bit columns, the value fields.
ZIFFERN_OBEN, ZIFFERN_HOEHE, ZIFFER_BREITE = 16, 32, 16
LAMPEN_OBEN, LAMPE = 56, 15
FELD_LINKS = (120, 305, 490, 675)
FELD_OBEN = (79, 101)  # the decimal row, the hexadecimal row
FELD_BREITE, FELD_HOEHE = 45, 21

# What the page tells of itself, as JavaScript expressions with JSON-able values.
# The form shows, and the program runs: the page shows its own form before the program has
# taken it over, and marks when it has.
FORM_GEZEIGT = ("!!document.querySelector('#programm > .form:not([hidden]) .grafik.lampe') && "
                "performance.getEntriesByName('subnetzmaske bereit').length > 0")
FORM_ORT = ("(() => { const r = document.querySelector('#programm > .form')"
            ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
FELDER = "[...document.querySelectorAll('input.feld')].map((f) => f.value)"
FOKUS = ("(() => { const e = document.activeElement; const c = e && e.closest('[data-name]');"
         " return (c ? c.dataset.name : '') + ' ' + e.tagName.toLowerCase() + '.'"
         " + e.className; })()")
FOKUS_AUF_LEISTE = "ScrollBar1 input.wert"


def spalte(p):
    """Left edge of bit column p (1..32) in its panel box."""
    return 8 + 20 * (p - 1) + 25 * ((p - 1) // 8)


def bits(werte):
    return [(werte[(p - 1) // 8] >> (7 - (p - 1) % 8)) & 1 for p in range(1, 33)]


def panel_werte(ip, maske=(0, 0, 0, 0)):
    """The three panels' octets for an address and a mask."""
    return {"ip_adresse": tuple(ip), "subnetzmaske": tuple(maske),
            "und_ergebnis": tuple(a & b for a, b in zip(ip, maske))}


def oktett_texte(werte):
    """A panel's eight field texts: the four blocks in decimal, then in hexadecimal."""
    return [str(w) for w in werte] + [format(w, "X") for w in werte]


def feld_texte(panels):
    """The 24 fields' texts in the page's order."""
    return [text for werte in panels.values() for text in oktett_texte(werte)]


def griff_links(position):
    """The thumb's left edge in the bar: arrow buttons and thumb are as wide as the bar is high,
    the thumb's way is what is left between them."""
    pfeil = LEISTE[3]
    weg = LEISTE[2] - 3 * pfeil
    return pfeil + int(position * weg / LEISTE_MAX + 0.5)


def nahe(farbe, soll, toleranz=8):
    return all(abs(a - b) <= toleranz for a, b in zip(farbe, soll))


def tinte(farbe):
    """Black text's ink, without the light edge of its smoothing."""
    return max(farbe) < 96


class Bild:
    """A picture of the page, read at the form's pixels."""

    def __init__(self, bild, ursprung):
        self.bild = bild
        self.x0, self.y0 = ursprung

    def farbe(self, x, y):
        return self.bild.getpixel((self.x0 + x, self.y0 + y))[:3]

    def ist(self, x, y, farbe):
        return nahe(self.farbe(x, y), farbe)

    def erwarten(self, punkte, was):
        """The deviations among `punkte` (x, y, colour, what the point is) in the form."""
        return [f"{was}: {name} at ({x}, {y}) is {self.farbe(x, y)}, expected {soll}"
                for x, y, soll, name in punkte if not self.ist(x, y, soll)]

    def rahmen(self, name, ort):
        """A box's frame: a dark line with a light one inside along the left and the top, a
        dark line with a light one outside along the right and the bottom; the top line half
        a caption's height below the box's top."""
        links, oben, breite, hoehe = ort
        mitte_x, mitte_y = links + breite // 2, oben + hoehe // 2
        rechts, unten = links + breite - 1, oben + hoehe - 1
        fehler = self.erwarten([
            (links - 1, mitte_y, HINTERGRUND, "outside left"),
            (links, mitte_y, GRAU, "left line"), (links + 1, mitte_y, WEISS, "left light"),
            (rechts - 1, mitte_y, GRAU, "right line"), (rechts, mitte_y, WEISS, "right light"),
            (rechts + 1, mitte_y, HINTERGRUND, "outside right"),
            (mitte_x, unten - 1, GRAU, "bottom line"), (mitte_x, unten, WEISS, "bottom light"),
            (mitte_x, unten + 1, HINTERGRUND, "outside bottom")], f"frame of {name}")
        # The top line, right of the caption: the box's colour above it, the light line below.
        x = rechts - 10
        if not any(self.ist(x, y - 1, HINTERGRUND) and self.ist(x, y, GRAU) and
                   self.ist(x, y + 1, WEISS) for y in range(oben + 5, oben + 9)):
            fehler.append(f"frame of {name}: no top line 5 to 8 pixels below its top {oben} at x "
                          f"{x}: {[self.farbe(x, y) for y in range(oben, oben + 10)]}")
        return fehler

    def lampe(self, box, p):
        """The marker of bit p: the colours of its outline and of what is just outside it,
        each at the middle of its four sides, and its fill."""
        links, oben = box[0] + spalte(p), box[1] + LAMPEN_OBEN
        mitte = LAMPE // 2

        def seiten(abstand):
            return [self.farbe(links - abstand, oben + mitte),
                    self.farbe(links + LAMPE - 1 + abstand, oben + mitte),
                    self.farbe(links + mitte, oben - abstand),
                    self.farbe(links + mitte, oben + LAMPE - 1 + abstand)]

        return {"outline": seiten(0), "outside": seiten(1),
                "fill": self.farbe(links + mitte, oben + mitte)}

    def lampen(self, panel, werte):
        box = PANELS[panel]
        fehler = []
        for p, bit in enumerate(bits(werte), start=1):
            lampe = self.lampe(box, p)
            if not all(nahe(f, SCHWARZ, 40) for f in lampe["outline"]):
                fehler.append(f"{panel} marker {p}: outline {lampe['outline']} is not black")
            if not all(nahe(f, HINTERGRUND) for f in lampe["outside"]):
                fehler.append(f"{panel} marker {p}: around it {lampe['outside']}, not the box")
            if not nahe(lampe["fill"], ROT if bit else WEISS, 0):
                fehler.append(f"{panel} marker {p} is {lampe['fill']} for {werte}")
        return fehler

    def ziffer(self, box, p):
        """The ink of the digit of bit p: as a pattern over its cell, and whether any of it
        lies in the gap to the next column."""
        links, oben = box[0] + spalte(p), box[1] + ZIFFERN_OBEN
        muster = tuple(tinte(self.farbe(x, y)) for y in range(oben, oben + ZIFFERN_HOEHE)
                       for x in range(links, links + ZIFFER_BREITE))
        luecke = any(tinte(self.farbe(x, y)) for y in range(oben, oben + ZIFFERN_HOEHE)
                     for x in range(links + ZIFFER_BREITE, links + 20))
        return muster, luecke

    def ziffern(self, panels):
        """Every digit stands in its cell; all zeros look alike, all ones look alike, and a one
        has less ink than a zero."""
        fehler, muster_je_bit = [], {0: {}, 1: {}}
        for panel, werte in panels.items():
            for p, bit in enumerate(bits(werte), start=1):
                muster, luecke = self.ziffer(PANELS[panel], p)
                if not any(muster):
                    fehler.append(f"{panel} digit {p}: no ink in its cell")
                if luecke:
                    fehler.append(f"{panel} digit {p}: ink right of its cell")
                muster_je_bit[bit].setdefault(muster, []).append(f"{panel} {p}")
        for bit, muster in muster_je_bit.items():
            if len(muster) > 1:
                fehler.append(f"the digits {bit} differ: " + " / ".join(
                    ", ".join(stellen) for stellen in muster.values()))
        if len(muster_je_bit[0]) == 1 and len(muster_je_bit[1]) == 1:
            null, eins = (sum(next(iter(muster_je_bit[b]))) for b in (0, 1))
            if eins >= null:
                fehler.append(f"a one ({eins} ink pixels) is no less than a zero ({null})")
        return fehler

    def feld(self, panel, i, text):
        """Field i (0..7) of a panel: its sunken frame, its text's ink left in it."""
        box = PANELS[panel]
        links, oben = box[0] + FELD_LINKS[i % 4], box[1] + FELD_OBEN[i // 4]
        rechts, unten = links + FELD_BREITE - 1, oben + FELD_HOEHE - 1
        mitte_x, mitte_y = links + FELD_BREITE // 2, oben + FELD_HOEHE // 2
        was = f"{panel} field {i + 1}"
        fehler = self.erwarten([
            (links - 1, mitte_y, HINTERGRUND, "outside left"), (links, mitte_y, GRAU, "left"),
            (mitte_x, oben - 1, HINTERGRUND, "outside top"), (mitte_x, oben, GRAU, "top"),
            (rechts, mitte_y, WEISS, "right"), (rechts + 1, mitte_y, HINTERGRUND, "outside right"),
            (mitte_x, unten, WEISS, "bottom"), (mitte_x, unten + 1, HINTERGRUND, "outside bottom"),
        ], was)
        # The disabled text is light grey: its ink is anything darker than the field.
        spalten = [x for x in range(links + 3, rechts - 2)
                   if any(max(self.farbe(x, y)) < 0xD8 for y in range(oben + 3, unten - 2))]
        if not spalten:
            return fehler + [f"{was}: no text"]
        anfang, breite = spalten[0] - links, spalten[-1] - spalten[0] + 1
        if not 3 <= anfang <= 6 or not 5 * len(text) - 2 <= breite <= 8 * len(text):
            fehler.append(f"{was}: text ink from {anfang} px, {breite} px wide, for {text!r}")
        return fehler

    def knopf(self, name):
        """A raised button: light at its top left, dark at its bottom right."""
        links, oben, breite, hoehe = KNOEPFE[name]
        rechts, unten = links + breite - 1, oben + hoehe - 1
        mitte_x, mitte_y = links + breite // 2, oben + hoehe // 2
        return self.erwarten([
            (links - 1, mitte_y, HINTERGRUND, "outside left"), (links, mitte_y, WEISS, "left"),
            (mitte_x, oben, WEISS, "top"), (rechts, mitte_y, SCHWARZ, "right"),
            (rechts + 1, mitte_y, HINTERGRUND, "outside right"),
            (mitte_x, unten, SCHWARZ, "bottom"),
            (mitte_x, unten + 1, HINTERGRUND, "outside bottom")], f"button {name}")

    def leiste(self, position):
        """The bar's thumb at `position`: along the bar's middle row, between the arrow
        buttons, black is only in the thumb, whose right edge is black."""
        links, oben, breite, hoehe = LEISTE
        griff = links + griff_links(position)
        zeile = oben + hoehe // 2
        schwarz = [x for x in range(links + hoehe, links + breite - hoehe)
                   if nahe(self.farbe(x, zeile), SCHWARZ, 40)]
        ende = griff + hoehe - 1
        if ende not in schwarz or any(not griff <= x <= ende for x in schwarz):
            return [f"scroll bar at {position}: thumb expected at x {griff} to {ende}, "
                    f"black at {schwarz}"]
        return []


def abweichungen(bild, ursprung, panels, position):
    """What the picture shows otherwise than the form with `panels` (panel: its four octets)
    and the scroll bar at `position`, the form's top left corner at `ursprung` in the picture;
    empty if nothing."""
    b = Bild(bild, ursprung)
    fehler = b.rahmen("ausgabe", AUSGABE) + b.rahmen("GroupBox1", EINGABE)
    for name, ort in {**PANELS, **RADIOGRUPPEN}.items():
        fehler += b.rahmen(name, ort)
    for panel, werte in panels.items():
        fehler += b.lampen(panel, werte)
        for i, text in enumerate(oktett_texte(werte)):
            fehler += b.feld(panel, i, text)
    fehler += b.ziffern(panels)
    for name in KNOEPFE:
        fehler += b.knopf(name)
    return fehler + b.leiste(position)


def bild_abwarten(bild_machen, ursprung, panels, position, foto, geduld):
    """Takes pictures with bild_machen() until one shows the form as `abweichungen` expects,
    for at most `geduld` seconds; the last is saved as `foto`, and its deviations fail."""
    ende = time.monotonic() + geduld
    while True:
        bild = bild_machen()
        fehler = abweichungen(bild, ursprung, panels, position)
        if not fehler or time.monotonic() > ende:
            break
        time.sleep(0.05)
    bild.save(foto)
    if fehler:
        raise AssertionError(f"the picture ({foto}) differs from {panels} with the bar at "
                             f"{position} in {len(fehler)} places:\n" + "\n".join(fehler[:30]))


# The middles of the radio items' circles in the form's pixels, by group.
KNOPF_MITTEN = """(() => {
  const f = document.querySelector('#programm > .form').getBoundingClientRect();
  const mitte = (k) => { const r = k.getBoundingClientRect();
    return [(r.left + r.width / 2 - f.left) * 769 / f.width,
            (r.top + r.height / 2 - f.top) * 769 / f.width]; };
  return Object.fromEntries(["adressen", "bloecke"].map((n) => [n,
    [...document.querySelectorAll(`[data-name=${n}] input`)].map(mitte)]));
})()"""


def abstand(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


def kontrast_abweichungen(bild, ursprung, werte, knoepfe, gewaehlt, position, fokus_auf_leiste):
    """What a picture in high contrast (forced colours) shows otherwise than it must: the IP
    address's markers red and white by the bits of `werte`, the chosen radio items (`gewaehlt`,
    an index by group) unlike the others in their middles, each arrow's triangle widening
    away from the way it points, and the bar's focus dotted inside its thumb at `position` or
    not; empty if nothing."""
    b = Bild(bild, ursprung)
    fehler = []
    for p, bit in enumerate(bits(werte), start=1):
        fuellung = b.lampe(PANELS["ip_adresse"], p)["fill"]
        if not nahe(fuellung, ROT if bit else WEISS, 0):
            fehler.append(f"marker {p} is {fuellung} for {werte}")
    for gruppe, mitten in knoepfe.items():
        farben = [b.farbe(round(x), round(y)) for x, y in mitten]
        leer = [f for i, f in enumerate(farben) if i != gewaehlt[gruppe]]
        if any(abstand(farben[gewaehlt[gruppe]], f) < 300 for f in leer) or \
                any(abstand(leer[0], f) > 30 for f in leer):
            fehler.append(f"{gruppe}: item {gewaehlt[gruppe]} chosen, middles {farben}")
    links, oben, breite, hoehe = LEISTE
    for seite, x0, breiter in (("left", links, 1), ("right", links + breite - hoehe, -1)):
        grund = b.farbe(x0 + 3, oben + hoehe // 2)
        spalten = [sum(abstand(b.farbe(x, y), grund) > 200
                       for y in range(oben + 2, oben + hoehe - 2))
                   for x in range(x0 + 3, x0 + hoehe - 3)]
        tinte = [n for n in spalten if n]
        if len(tinte) < 3 or (tinte[-1] - tinte[0]) * breiter < 4:
            fehler.append(f"the {seite} arrow's ink by column: {spalten}")
    griff = links + griff_links(position)
    grund = b.farbe(griff + 2, oben + 2)
    punkte = sum(abstand(b.farbe(x, y), grund) > 200 for x in range(griff + 2, griff + hoehe - 2)
                 for y in range(oben + 2, oben + hoehe - 2))
    if bool(punkte) != fokus_auf_leiste:
        fehler.append(f"the thumb shows {punkte} focus dots, focused: {fokus_auf_leiste}")
    return fehler
