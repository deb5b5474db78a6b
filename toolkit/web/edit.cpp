#include "toolkit/edit.h"

#include "fenster.h"

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(*this, "input", "feld"));
  fenster().element.eigenschaft("type", "text");
  // A form field wants a name, which no screen reader reads.
  fenster().element.eigenschaft("name", "feld" + std::to_string(fenster().element.nummer()));
}

TEdit::~TEdit() = default;

void TEdit::SetText(std::string_view text) {
  if (text == text_) {
    return;
  }
  text_ = std::string(text);
  fenster().element.eigenschaft("value", text_);
}

// Disabled, the browser's field takes no focus and no input, and screen readers read it as
// unavailable.
void TEdit::SetEnabled(bool enabled) {
  enabled_ = enabled;
  fenster().element.schalter("disabled", !enabled);
}

// The font's line height plus the frame.
void TEdit::FontChanged() {
  TWinControl::FontChanged();
  constexpr int rahmen = 8;
  SetHeight(zeilen_hoehe(Font()) + rahmen);
}
