#pragma once

#include <cstddef>
#include <string>

class TControl;
class TRadioGroup;

// What a screen reader is told of a control, decided once for every platform: each backend
// maps it onto its platform's accessibility API (roles, states) and adds only what that API
// asks besides (focus, visibility, default actions). A new control is described here alone.
struct zugangs_angaben {
  enum class rolle_t {
    fenster,            // a form, named by its caption
    gruppe,             // a group box or radio group, named by its own caption
    bildlaufleiste,     // the scroll bar: its position the value
    knopf,              // a push button, named by its caption
    feld,               // a field: its text the value
    text,               // a label
    kontrollkaestchen,  // a marker
    optionsfeld,        // an item of a radio group
  };

  rolle_t rolle = rolle_t::fenster;
  std::string name;
  std::string wert;
  std::string beschreibung;
  bool nur_lesen = false;
  bool ankreuzbar = false;
  bool angekreuzt = false;
};

// - a label is named by its accessible name, else by its caption; a label with a name of its
//   own (a digit) has its caption as its value: "IP-Adresse, 1. Block, Bit 1", "1";
// - a marker is a read-only check box, checked exactly when red;
// - a field shows results: read-only, named by its accessible name;
// - the scroll bar is named and described by what the window says (TScrollBar::zugang_setzen),
//   else by its accessible name.
zugangs_angaben zugang_beschreiben(const TControl& control);
// The radio group's item `index`: checked when chosen.
zugangs_angaben item_beschreiben(const TRadioGroup& gruppe, std::size_t index);
