#!/usr/bin/python3
"""Turns a form description (a Qt Designer .ui file) into the C++ that builds the form on our
control layer: every stored control in the order the file lists it, with its name, font,
place, captions and items, then the event bindings. Every backend compiles what it writes.
Usage: formular_erzeugen.py FORM.ui OUTPUT.cpp HEADER"""

import sys
import xml.etree.ElementTree as ET

# What each property of the file becomes: a member call given the property's element.
def _text(e):
    return e.find("string").text or ""


def _cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _font(e):
    f = e.find("font")
    name = f.findtext("family", "MS Sans Serif")
    size = f.findtext("pointsize", "8")
    bold = "true" if f.findtext("bold") == "true" else "false"
    return f"SetFont(TFont{{{_cpp_text(name)}, {size}, {bold}}})"


def _rect(e):
    r = e.find("rect")
    return "SetBounds({}, {}, {}, {})".format(*(r.findtext(k) for k in ("x", "y", "width", "height")))


def _items(e):
    items = ", ".join(_cpp_text(s.text or "") for s in e.find("stringlist"))
    return f"SetItems({{{items}}})"


PROPERTIES = {
    "font": _font,
    "geometry": _rect,
    "windowTitle": lambda e: f"SetCaption({_cpp_text(_text(e))})",
    "title": lambda e: f"SetCaption({_cpp_text(_text(e))})",
    "text": lambda e: f"SetCaption({_cpp_text(_text(e))})",
    "maximum": lambda e: f"SetMax({e.findtext('number')})",
    "Items": _items,
    "ItemIndex": lambda e: f"SetItemIndex({e.findtext('number')})",
}
# Set first, so that every later size is measured in the control's own font.
ORDER = ["font"]


def properties(widget, target):
    props = widget.findall("property")
    props.sort(key=lambda p: 0 if p.get("name") in ORDER else 1)
    lines = []
    for p in props:
        name = p.get("name")
        if name not in PROPERTIES:
            sys.exit(f"{widget.get('name')}: property {name} is not supported")
        lines.append(f"  {target}->{PROPERTIES[name](p)};")
    return lines


def children(widget, parent):
    lines = []
    for child in widget.findall("widget"):
        name = child.get("name")
        lines.append(f"  {name} = new {child.get('class')}({parent});")
        lines.append(f'  {name}->SetName("{name}");')
        lines += properties(child, name)
        lines += children(child, name)
    return lines


def bindings(root, form):
    lines = []
    for c in root.iter("connection"):
        sender = c.findtext("sender")
        event = c.findtext("signal").split("(")[0]
        slot = c.findtext("slot").split("(")[0]
        target = "this" if sender == form else sender
        lines.append(f"  {target}->{event} = [this](TObject* Sender) {{ {slot}(Sender); }};")
    return lines


def main():
    ui, output, header = sys.argv[1:4]
    root = ET.parse(ui).getroot()
    form_class = root.findtext("class")
    form = root.find("widget")
    lines = [f"// Made from {ui.rsplit('/', 1)[-1]} at build time; edit that file instead.",
             f'#include "{header}"', "",
             f"void {form_class}::formular_laden() {{",
             f'  SetName("{form.get("name")}");']
    lines += properties(form, "this")
    lines += children(form, "this")
    lines += bindings(root, form.get("name"))
    lines.append("}")
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
