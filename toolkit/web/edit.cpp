#include "toolkit/edit.h"

#include "fenster.h"
#include "toolkit/backend.h"

namespace backend {

TWinControl::Fenster* machen(TEdit& feld) {
  auto* fenster = new TWinControl::Fenster(feld, "input", "feld");
  fenster->element.eigenschaft("type", "text");
  // A form field wants a name, which no screen reader reads.
  fenster->element.eigenschaft("name", "feld" + std::to_string(fenster->element.nummer()));
  return fenster;
}

void text_zeigen(const TEdit& feld) {
  feld.fenster().element.eigenschaft("value", feld.Text());
}

// Disabled, the browser's field takes no focus and no input, and screen readers read it as
// unavailable.
void enabled_zeigen(const TEdit& feld) {
  feld.fenster().element.schalter("disabled", !feld.Enabled());
}

}  // namespace backend
