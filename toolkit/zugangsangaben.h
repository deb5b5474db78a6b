#pragma once

#include <string>

// What a screen reader is told of a control, decided once for every platform: each control
// describes itself (TControl::beschreiben), and each backend maps that onto its platform's
// accessibility API, adding only what that API asks besides (focus, visibility).
struct zugangs_angaben {
  enum class rolle_t {
    fenster,            // a form, named by its caption; holds controls
    gruppe,             // a group box or radio group, named by its own caption; holds controls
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
  // What the default action does, in the user's words ("Drücken"); empty for none.
  std::string aktion;
  // The checked state in words, for a platform that can show it only as text.
  std::string zustand;
  bool nur_lesen = false;
  bool ankreuzbar = false;
  bool angekreuzt = false;

  // What the control shows as text: a label's caption, whether it is its name or its value.
  const std::string& inhalt() const { return wert.empty() ? name : wert; }
};

// Which part of a description changed, for a listening screen reader; `item` names a radio
// item, -1 the control itself. A label's text changes its name or its value, as its
// description has it; `vorher` is the text before.
struct zugangs_aenderung {
  enum class art_t { name, wert, beschreibung, zustand };
  art_t art = art_t::name;
  int item = -1;
  std::string vorher;
};
