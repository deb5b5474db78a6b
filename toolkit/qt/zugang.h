#pragma once

#include <string>

class QObject;
class TControl;
class TLabel;
class TShape;
class TWinControl;

// What screen readers see of our controls, over Qt's accessibility (the AT-SPI bus on Linux):
// - a form is a window titled by its caption;
// - a group box and a radio group are named by their own title, not by the box around them;
//   a box's children are its controls in the order they were made, graphic ones included;
// - a label (drawn by its box) is static text named by its accessible name, else by its
//   caption, and its caption is its text: a digit label reads "1" or "0";
// - a marker (drawn by its box) is a read-only check box, checked exactly when red;
// - the scroll bar is named and described by what its window says (TScrollBar::zugang_setzen).
void zugang_einrichten();

// The windowed control behind a widget, for the interfaces above.
void zugang_verbinden(const QObject* widget, TWinControl* control);
void zugang_trennen(const QObject* widget);

// A graphic control's interface goes with the control.
void zugang_vergessen(const TControl& control);

// Events a listening screen reader needs to stay current.
void zugang_text_melden(const TLabel& label, const std::string& vorher);
void zugang_markierung_melden(const TShape& shape);
