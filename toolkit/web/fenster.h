#pragma once

// The browser backend's side of the control layer. It implements, on the page's DOM through
// embind (emscripten::val):
// - TWinControl: the element behind each windowed control, its place and font in CSS pixels
//   (the form's 96-dpi pixels), and the elements of its graphic controls, one each, so that
//   every digit and marker is a node of its own for screen readers;
// - TForm (the page's form element), TGroupBox and TRadioGroup (framed elements with their
//   caption set into the frame; the items native radio buttons), TScrollBar (drawn by us,
//   with a native range input for screen readers), TButton (<button>), TEdit (a disabled
//   <input>), TApplication (the browser runs the loop);
// - what the platform-free controls ask of it (plattform.h): text extents, measured in the
//   page's embedded face;
// - TCanvas over the graphic controls' elements.
// The page (seite.html) hands every DOM event inside the form to web_ereignis with the number
// of the nearest control's element.

#include <emscripten/val.h>

#include <map>
#include <string>
#include <string_view>

#include "toolkit/steuerelement.h"

using emscripten::val;

// What was last written into a graphic control's element, so that a repaint writes only what
// changed: a drag repaints dozens of them at every step.
struct grafik_element {
  val element = val::undefined();
  TRect ort;
  std::string text;
  TFont font;
  TColor fuellung = -1;
  std::string name;
};

struct TWinControl::Fenster {
  // Takes over `element`, made for `control` and not yet in the page.
  Fenster(TWinControl& control, val element);
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
  virtual ~Fenster();

  // A DOM event on the element or inside it ("pointerdown", "keydown", "change", ...).
  virtual void ereignis(const std::string& art, const val& ereignis);
  // The control's place or size changed; the element already stands there.
  virtual void groesse_geaendert() {}
  // Where the elements of the controls placed in it go.
  virtual val innen() const { return element; }

  TWinControl& control;
  val element;
  const int nummer;
  std::map<const TControl*, grafik_element> grafik;
};

inline val dom() {
  return val::global("document");
}

// A new element of `tag` with the class `klasse` (our stylesheet's), not yet in the page.
val element_machen(const char* tag, const char* klasse);

// "12px"
std::string px(int pixel);

// The face, size and style as CSS; every face is the page's embedded Liberation Sans.
std::string css_schrift(const TFont& font);

// The height of a line of text in the font: its ascent and descent.
int zeilen_hoehe(const TFont& font);

// A caption set into a box's frame, with the frame below it (groupbox.cpp).
void rahmen_bauen(TWinControl::Fenster& box, std::string_view rolle);
void rahmen_beschriften(TWinControl::Fenster& box, const std::string& caption);

// Paints every graphic control of the window and of those inside it; until the form is first
// shown, nothing is painted.
void alles_zeigen(TWinControl& control);

class TForm;
// The main form went away: the page says so (application.cpp).
void form_geschlossen(TForm& form);
