#pragma once

// The browser backend's side of the control layer: toolkit/backend.h on the page's DOM:
// - the element behind each windowed control, its place and font in CSS pixels (the form's
//   96-dpi pixels), and the elements of its graphic controls, one each, so that every label and
//   shape is a node of its own for screen readers, in parts of one surface;
// - the form (the page's form element, its caption the page's title), group boxes and radio
//   groups (framed elements with their caption set into the frame; the items native radio
//   buttons, placed by item_flaeche), the scroll bar (drawn by us, with a native range input
//   for screen readers), buttons (<button>), fields (a disabled <input>); the browser runs the
//   loop;
// - text extents and line heights, measured in the page's embedded face; of the changes for
//   screen readers only the bar's are written at once, as the browser tells of every change
//   the elements are painted with;
// - TCanvas over the graphic controls' elements: what PaintControls paints becomes their text,
//   place, font and fill;
// - what screen readers see: the shared description of digits and markers as text, with their
//   names and a marker's state unseen (steuerelement.cpp); the windowed controls are the
//   browser's own elements.
// Where it differs: Handle() is the element's knoten*, through which the backend reaches the
// element of another control (a sibling's, to insert before it). Run returns at once. The scroll
// bar is drawn by us: its pointer's geometry, repeat and drag are the shared leisten_zeiger's,
// to which scrollbar.cpp adds the elements, the timers, the pointer's capture and its
// coordinates in the bar's pixels; its keys and the wheel, scaled per deltaMode, go through the
// shared table and remainder; the radio items' arrows through the radio group's.
// The page (seite.js) hands every DOM event inside the form to web_ereignis with the number of
// the nearest windowed control's element (its data-nr), each kind of event by its number in the
// list both are built with (ereignisse.json).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ereignisse.h"
#include "knoten.h"
#include "toolkit/steuerelement.h"

// A DOM event as the page hands it over: a pointer's press, move (only to the element holding
// the pointer) and release (up, cancelled, or its capture lost); the wheel; a key; a radio
// button's or the range input's change; the range input's value set by a screen reader; a
// click; the context menu.
struct ereignis {
  ereignis_art art;
  double x;    // clientX of a pointer; the wheel's delta
  int knopf;   // the pointer's button; the wheel's deltaMode
  int wert;    // the key, numbered for the element (taste_leiste, taste_knopf; 0: another);
               // the radio button's index or the range input's value
  int zeiger;  // pointerId
};

// What was last written into a graphic control's element, so that a repaint writes only what
// changed: a drag repaints dozens of them at every step.
struct grafik_element {
  std::unique_ptr<knoten> element;  // made when first painted
  std::unique_ptr<knoten> ansage;   // the unseen text of a digit or a marker, in it
  TRect ort;
  std::string text;
  TFont font;
  TColor fuellung = -1;
  int ecken = -1;
  std::string angesagt;  // the unseen text, as last written
};

struct TWinControl::Fenster {
  // The element for `control`, of `tag` and our stylesheet's `klasse`, in its parent's.
  Fenster(TWinControl& control, const char* tag, const char* klasse);
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
  virtual ~Fenster();

  // Answers an event on the element or inside it; true where the browser's own answer is to
  // be left out (preventDefault).
  virtual bool ereignis(const ::ereignis& e);
  // The control's place or size changed; the element already stands there.
  virtual void groesse_geaendert() {}

  TWinControl& control;
  knoten element;
  // What the graphic controls paint on, as on Windows their parent's surface: one element that
  // holds theirs, made with the first of them, in parts of a few each (by their order among the
  // window's graphic controls), so that a change in one is laid out and painted with its part
  // alone (seite.css).
  std::unique_ptr<knoten> zeichenflaeche;
  std::map<std::size_t, std::unique_ptr<knoten>> teile;  // by their number in the surface
  std::map<const TControl*, grafik_element> grafik;
  // What is to be painted of its graphic controls: the invalid areas' bounding box.
  std::optional<TRect> ungueltig;
};

// "12px"
std::string px(int pixel);

// The font's size in CSS pixels: points at 96 dots per inch, rounded as Windows rounds them.
int schrift_pixel(const TFont& font);
// The face, size and style as CSS; every face is the page's embedded Liberation Sans.
std::string css_schrift(const TFont& font);

// A caption set into a box's frame, with the frame below it (groupbox.cpp).
struct rahmen {
  explicit rahmen(TWinControl::Fenster& box, const char* rolle);
  void beschriften(const std::string& caption) const;

  knoten linie;
  knoten titel;
};

// Paints every graphic control of the window and of those inside it; until the form is first
// shown, nothing is painted.
void alles_zeigen(TWinControl& control);

// Paints what the program made invalid (InvalidateRect), once, through PaintControls: at the
// end of every call of the browser's into the program, an event (web_ereignis) or a timer, as a
// message loop paints once a message is handled.
void ungueltiges_malen();

// A timer's callback that paints what it made invalid.
template <void (*rueckruf)(void*)>
void vom_browser(void* daten) {
  rueckruf(daten);
  ungueltiges_malen();
}

class TScrollBar;
// Writes the bar's new name or description into its range input (scrollbar.cpp).
void leiste_zugang_zeigen(const TScrollBar& leiste, const zugangs_aenderung& aenderung);
