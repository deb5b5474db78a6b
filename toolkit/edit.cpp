#include "edit.h"

#include "backend.h"

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(backend::machen(*this));
}

void TEdit::SetText(std::string_view text) {
  if (text == text_) {
    return;
  }
  text_ = std::string(text);
  backend::text_zeigen(*this);
}

void TEdit::SetEnabled(bool enabled) {
  enabled_ = enabled;
  backend::enabled_zeigen(*this);
}

// The font's line height plus the frame.
void TEdit::FontChanged() {
  TWinControl::FontChanged();
  constexpr int rahmen = 8;
  SetHeight(backend::zeilen_hoehe(Font()) + rahmen);
}

zugangs_angaben TEdit::beschreiben() const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::feld;
  a.name = AccessibleName();
  a.wert = text_;
  a.nur_lesen = true;
  return a;
}
