#include "toolkit/edit.h"

#include "fenster.h"

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(*this, "input", "feld"));
  fenster().element.eigenschaft("type", "text");
  // A form field wants a name, which no screen reader reads.
  fenster().element.eigenschaft("name", "feld" + std::to_string(fenster().element.nummer()));
}

void TEdit::text_zeigen() {
  fenster().element.eigenschaft("value", text_);
}

// Disabled, the browser's field takes no focus and no input, and screen readers read it as
// unavailable.
void TEdit::enabled_zeigen() {
  fenster().element.schalter("disabled", !enabled_);
}
