#pragma once

class QObject;
class TWinControl;

// What screen readers see of our controls, over Qt's accessibility (the AT-SPI bus on Linux),
// from the controls' own descriptions:
// - a form is a window titled by its caption; a group box and a radio group are named by their
//   own title, not by the box around them; a box's children are its controls in the order they
//   were made, graphic ones included;
// - a label (drawn by its box) is static text whose content is its text: a digit reads "1";
// - a marker (drawn by its box) is a read-only check box whose value is its state, "1" or "0";
// - buttons, fields and radio items are Qt's own.
// The changes the shared layer reports (backend::zugang_geaendert) become Qt's events.
void zugang_einrichten();

// The windowed control behind a widget, for the interfaces above.
void zugang_verbinden(const QObject* widget, TWinControl* control);
void zugang_trennen(const QObject* widget);
