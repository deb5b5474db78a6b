#include "toolkit/form.h"

#include "fenster.h"
#include "toolkit/backend.h"

namespace backend {

// The form stands in the page's #programm, hidden until it is shown.
TWinControl::Fenster* machen(TForm& form) {
  auto* fenster = new TWinControl::Fenster(form, "div", "form");
  fenster->element.schalter("hidden", true);
  return fenster;
}

// The page is the window: its title is the form's, with the program's name.
void caption_zeigen(const TForm& form) {
  seiten_titel(form.Caption());
}

// The page shows the form before the program runs, and gives it the keyboard focus
// (seite.js).
void zeigen(TForm& form) {
  form.fenster().element.schalter("hidden", false);
  alles_zeigen(form);
  form_gebaut();
}

void schliessen(TForm& form) {
  form.fenster().element.schalter("hidden", true);
  form.geschlossen();
}

}  // namespace backend
