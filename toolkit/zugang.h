#pragma once

// Tells Qt's accessibility how to present our labels and markers to a screen reader: a label's
// value is its caption, a marker's value is the bit its colour carries ("1" for red, else "0",
// and checked when "1"). Installing it twice does no harm.
void zugang_einrichten();
