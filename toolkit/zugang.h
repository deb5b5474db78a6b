#pragma once

// Tells Qt's accessibility how to present our controls to a screen reader over the
// accessibility bus:
// - a label is named by its accessible name, else by its caption, and its caption is its text
//   (a digit label reads "1" or "0");
// - a marker is a read-only check box, checked exactly when red;
// - a group box and a radio group are named by their own title, not by the box around them;
// - the scroll bar is named and described by what its window says (TScrollBar::SetZugang);
// - a form is a window titled by its caption.
// Installing it twice does no harm.
void zugang_einrichten();
