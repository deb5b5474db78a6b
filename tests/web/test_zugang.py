#!/usr/bin/python3
"""The page as screen readers meet it in Chromium: the browser's accessibility tree (what it
hands to AT-SPI, UI Automation and the macOS accessibility API), read before and after an
address and a mask are typed with real keys: the role, name, value and state of every digit,
marker, caption and field, of the boxes and radio groups, the radio buttons, the buttons and
the scroll bar. On the AT-SPI bus, as Orca reads it, the scroll bar tells every new value, and
a value set there, as a screen reader sets it, moves the bar and the panels follow. Chromium
runs in a window of its own with its accessibility on.

Usage (inside tests/support/mit-bus.sh and an X server): test_zugang.py SEITE.html"""

import os
import pathlib
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_sitzung import (Atspi, alle, anwendung, hat, in_der_seite, kinder,  # noqa: E402
                           warten)
from cdp import Chromium  # noqa: E402
from seite_geometrie import bits  # noqa: E402
from test_seite import Sitzung, pruefen  # noqa: E402

TITEL = {"ip_adresse": "IP-Adresse", "subnetzmaske": "Subnetzmaske",
         "und_ergebnis": "Ergebnis der logischen UND's"}
BESCHRIFTUNGEN = [f"{b}. Block {art}:" for art in ("Dezimal", "Hexadezimal") for b in range(1, 5)]
GRUPPEN = {"adressen": ("IP-Adresse", [" IP-Adresse", "Subnetzmaske"]),
           "bloecke": ("Bl\u00f6cke", [f"{b}. Block" for b in range(1, 5)])}


class Baum:
    """Chromium's accessibility tree as a reader walks it: the nodes that it does not ignore,
    each with its role, name, value, description and properties."""

    def __init__(self, knoten):
        self.nach_id = {k["nodeId"]: k for k in knoten}
        self.wurzel = knoten[0]

    def kinder(self, knoten):
        """The children a reader meets: those the browser ignores give theirs in their place."""
        ergebnis = []
        for kind_id in knoten.get("childIds", []):
            kind = self.nach_id[kind_id]
            ergebnis += self.kinder(kind) if kind.get("ignored") else [kind]
        return ergebnis

    def alle(self, knoten=None):
        knoten = knoten or self.wurzel
        ergebnis = [] if knoten.get("ignored") else [knoten]
        for kind_id in knoten.get("childIds", []):
            ergebnis += self.alle(self.nach_id[kind_id])
        return ergebnis

    def eines(self, rolle, name, in_knoten=None):
        treffer = [k for k in self.alle(in_knoten) if rolle_von(k) == rolle and
                   name_von(k) == name]
        pruefen(len(treffer) == 1, f"one {rolle} named {name!r}: {len(treffer)}")
        return treffer[0]

    def text(self, knoten):
        """The text inside a node, as its static texts read."""
        if rolle_von(knoten) == "StaticText":
            return name_von(knoten)
        return "".join(self.text(k) for k in self.kinder(knoten))


def rolle_von(knoten):
    return knoten.get("role", {}).get("value")


def name_von(knoten):
    return knoten.get("name", {}).get("value")


def wert_von(knoten):
    return knoten.get("value", {}).get("value")


def eigenschaften(knoten):
    return {e["name"]: e["value"].get("value") for e in knoten.get("properties", [])}


def beschreiben(knoten):
    return (rolle_von(knoten), name_von(knoten), wert_von(knoten), eigenschaften(knoten))


# What would make a digit or a marker an input a learner may try to change.
ALS_EINGABE = {"editable", "focusable", "checked", "disabled", "readonly"}


def panel_pruefen(baum, panel, werte):
    """A panel's group, named by its title, and its 32 digits, 32 markers, 8 captions and 8
    fields, each kind in its order. A digit and a marker are text, one node each, read as it
    stands: the digit's position (unseen) and its value, the marker's name and colour; neither
    is anything a learner could edit or tick."""
    titel = TITEL[panel]
    gruppe = baum.eines("group", titel, baum.eines("group", "Ausgabeseite"))
    teile = baum.kinder(gruppe)
    texte = [k for k in teile if rolle_von(k) == "generic"]
    ziffern = [k for k in texte if ", Bit " in baum.text(k) and ", Lampe" not in baum.text(k)]
    lampen = [k for k in texte if ", Lampe: " in baum.text(k)]
    felder = [k for k in teile if rolle_von(k) == "textbox"]
    beschriftungen = [baum.text(k) for k in texte if k not in ziffern + lampen]
    pruefen(beschriftungen == [titel] + BESCHRIFTUNGEN,
            f"{titel}: the title and the captions {beschriftungen}")
    pruefen(len(teile) == 1 + 32 + 32 + 8 + 8, f"{titel} has {len(teile)} parts")
    for p, (bit, ziffer, lampe) in enumerate(zip(bits(werte), ziffern, lampen)):
        name = f"{titel}, {p // 8 + 1}. Block, Bit {p % 8 + 1}"
        pruefen(baum.text(ziffer) == f"{name}: {bit}" and
                [name_von(k) for k in baum.kinder(ziffer)] == [f"{name}: ", str(bit)],
                f"digit {baum.text(ziffer)!r} for {werte}")
        pruefen(baum.text(lampe) == f"{name}, Lampe: " + ("rot" if bit else "wei\u00df"),
                f"marker {baum.text(lampe)!r} for {werte}")
        for k in (ziffer, lampe):
            pruefen(not ALS_EINGABE & set(eigenschaften(k)) and not name_von(k),
                    f"{baum.text(k)!r} as {beschreiben(k)}")
    pruefen((len(ziffern), len(lampen)) == (32, 32), f"{titel}: {len(ziffern)} digits, "
            f"{len(lampen)} markers")
    for i, feld in enumerate(felder):
        block, art = i % 4 + 1, ("dezimal", "hexadezimal")[i // 4]
        wert = werte[block - 1]
        pruefen((name_von(feld), wert_von(feld), eigenschaften(feld).get("disabled")) ==
                (f"{titel}, {block}. Block {art}", str(wert) if i < 4 else format(wert, "X"),
                 True), f"field {beschreiben(feld)} for {werte}")
    pruefen(len(felder) == 8, f"{titel}: {len(felder)} fields")


def eingabe_pruefen(baum, s):
    """The input side: the bar, the radio groups with the choice, the buttons."""
    eingabe = baum.eines("group", "Eingabeseite")
    m = s.modell
    ip, maske, und = m.panels().values()
    punktiert = [".".join(map(str, w)) for w in (ip, maske, und)]
    leiste = baum.eines("slider", f"{TITEL[list(TITEL)[m.adresse]]}, {m.block + 1}. Block",
                        eingabe)
    e = eigenschaften(leiste)
    pruefen((wert_von(leiste), e.get("valuemin"), e.get("valuemax"), e.get("orientation"),
             e.get("focusable")) == (m.position, 0, 255, "horizontal", True),
            f"the bar {beschreiben(leiste)}")
    beschreibung = leiste.get("description", {}).get("value")
    pruefen(beschreibung == "IP-Adresse {}, Subnetzmaske {}, Ergebnis {}".format(*punktiert),
            f"the bar's description {beschreibung!r}")
    for gruppe, (titel, items) in GRUPPEN.items():
        knoepfe = [k for k in baum.alle(baum.eines("radiogroup", titel, eingabe))
                   if rolle_von(k) == "radio"]
        gewaehlt = m.adresse if gruppe == "adressen" else m.block
        # An engine may drop a name's leading blank, which is not read: Chromium 156 names
        # " IP-Adresse" "IP-Adresse", 150 keeps it.
        pruefen(len(knoepfe) == len(items) and
                all(name_von(k) in (item, item.lstrip()) and
                    eigenschaften(k).get("checked") == ("true" if i == gewaehlt else "false")
                    for i, (k, item) in enumerate(zip(knoepfe, items))),
                f"{titel}: {list(map(beschreiben, knoepfe))}")
    for knopf in ("Reset", "schlie\u00dfen"):
        pruefen(eigenschaften(baum.eines("button", knopf, eingabe)).get("focusable"),
                f"{knopf} takes the focus")


def alles_pruefen(s):
    baum = Baum(s.seite.ax_baum())
    pruefen((rolle_von(baum.wurzel), name_von(baum.wurzel)) ==
            ("RootWebArea", "Form1 \u2013 Subnetzmaske"), f"the page {beschreiben(baum.wurzel)}")
    ueberschrift = [(name_von(k), eigenschaften(k).get("level")) for k in baum.alle()
                    if rolle_von(k) == "heading"]
    pruefen(ueberschrift == [("Subnetzmaske", 1)], f"the page's headings {ueberschrift}")
    for panel, werte in s.modell.panels().items():
        panel_pruefen(baum, panel, werte)
    eingabe_pruefen(baum, s)
    return baum


# What a digit or a marker must not be on the accessibility bus: anything to edit or to tick.
NICHT_AUF_DEM_BUS = ("EDITABLE", "CHECKABLE", "CHECKED", "FOCUSABLE")


def bus_pruefen(prozess_id):
    """On the AT-SPI bus, as Orca gets them from the engine (Chromium's or Firefox's): the 96
    digits and 96 markers, found by their text, neither an entry nor a check box nor anything
    editable, checkable or focusable, and neither is what holds their text in the panel."""
    funde = {}
    in_der_seite(prozess_id, Atspi.Role.SLIDER)
    for dokument in alle(anwendung(prozess_id), Atspi.Role.DOCUMENT_WEB):
        for objekt in alle_objekte(dokument):
            inhalt = text_von(objekt)
            if objekt.get_role() != Atspi.Role.PANEL and \
                    re.match(r"(IP-Adresse|Subnetzmaske|Ergebnis der logischen UND's), "
                             r"\d\. Block, Bit \d(: |, Lampe: )", inhalt):
                funde.setdefault(inhalt.split(":")[0], []).append(objekt)
                eltern = objekt.get_parent()
                if eltern.get_role() != Atspi.Role.PANEL:
                    funde[inhalt.split(":")[0]].append(eltern)
    pruefen(len(funde) == 192, f"{len(funde)} digits and markers on the bus")
    for name, objekte in funde.items():
        for objekt in objekte:
            rolle = objekt.get_role()
            falsch = [z for z in NICHT_AUF_DEM_BUS if hat(objekt, getattr(Atspi.StateType, z))]
            pruefen(rolle not in (Atspi.Role.ENTRY, Atspi.Role.CHECK_BOX) and not falsch,
                    f"{name}: a {rolle.value_nick}, {falsch}")


def text_von(objekt):
    """The object's text, empty where it has none; through the Text interface by name, which
    AT-SPI 2.56's Accessible.get_text hides."""
    if "Text" not in objekt.get_interfaces():
        return ""
    return Atspi.Text.get_text(objekt, 0, Atspi.Text.get_character_count(objekt))


def alle_objekte(objekt):
    ergebnis = []
    for kind in kinder(objekt):
        if kind is not None:
            ergebnis += [kind] + alle_objekte(kind)
    return ergebnis


class Meldungen:
    """The changes of value that the scroll bar tells on the AT-SPI bus."""

    def __init__(self, regler):
        self.regler = regler
        self.zahl = 0
        self.horcher = Atspi.EventListener.new(self._gemeldet)
        self.horcher.register("object:property-change:accessible-value")

    def _gemeldet(self, ereignis):
        if ereignis.source == self.regler:
            self.zahl += 1

    def abwarten(self, s, schritt):
        """Runs `schritt` and waits until the bar has told a change and its value on the bus is
        the model's."""
        vorher = self.zahl
        schritt()
        warten(lambda: self.zahl > vorher and
               Atspi.Value.get_current_value(self.regler) == s.modell.position,
               was=f"the bar telling {s.modell.position} on the bus")


def vom_bus_setzen(s, regler, wert):
    """A screen reader sets the bar's value, as VoiceOver's swipe or NVDA's value change does;
    the bar and the panels follow."""
    pruefen(Atspi.Value.set_current_value(regler, float(wert)), f"{wert} set on the bus")
    s.modell.setzen(wert)
    s.zeigt(f"{wert} set by a screen reader")


def main():
    url = pathlib.Path(sys.argv[1]).resolve().as_uri()
    with Chromium(app=url) as browser:
        s = Sitzung(browser.app_seite(), url, geladen=True)
        regler, = in_der_seite(browser.prozess.pid, Atspi.Role.SLIDER)
        meldungen = Meldungen(regler)
        bus_pruefen(browser.prozess.pid)
        baum = alles_pruefen(s)
        fokus = [k for k in baum.alle() if eigenschaften(k).get("focused")]
        pruefen([rolle_von(k) for k in fokus] == ["RootWebArea", "slider"],
                f"focused at the start: {list(map(beschreiben, fokus))}")
        meldungen.abwarten(s, lambda: s.adresse_tippen([192, 168, 1, 10]))
        alles_pruefen(s)
        s.andere_adresse()
        alles_pruefen(s)
        meldungen.abwarten(s, lambda: s.adresse_tippen([255, 255, 255, 0]))
        alles_pruefen(s)
        vom_bus_setzen(s, regler, 224)
        alles_pruefen(s)
    print("zugang: passed")


if __name__ == "__main__":
    main()
