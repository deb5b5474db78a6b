#pragma once

#include <string>
#include <string_view>

#include "steuerelement.h"

class TLabel;
class TShape;

// What the platform-free controls ask of the backend beneath them, besides the windowed
// controls' own members.
namespace plattform {

// The extent of a line of text in a font, in pixels at 96 dots per inch.
TSize text_groesse(const TFont& font, std::string_view text);

// The height of a line of text in a font (its ascent, descent and leading), in pixels at 96 dots
// per inch: what a field's height follows.
int zeilen_hoehe(const TFont& font);

// Tell a listening screen reader that a label's text or a marker's checked state changed.
// Cheap when nobody listens.
void text_geaendert(const TLabel& label, const std::string& vorher);
void markierung_geaendert(const TShape& shape);

// A graphic control is going: what a screen reader was given for it goes with it.
void grafik_entfernt(const TGraphicControl& control);

}  // namespace plattform
