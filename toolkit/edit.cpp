#include "edit.h"

#include "plattform.h"

void TEdit::SetText(std::string_view text) {
  if (text == text_) {
    return;
  }
  text_ = std::string(text);
  text_zeigen();
}

void TEdit::SetEnabled(bool enabled) {
  enabled_ = enabled;
  enabled_zeigen();
}

// The font's line height plus the frame.
void TEdit::FontChanged() {
  TWinControl::FontChanged();
  constexpr int rahmen = 8;
  SetHeight(plattform::zeilen_hoehe(Font()) + rahmen);
}
