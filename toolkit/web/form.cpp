#include "toolkit/form.h"

#include "fenster.h"

// The form stands in the page's #programm, hidden until it is shown.
TForm::TForm() : TWinControl(nullptr) {
  fenster_einsetzen(std::make_unique<Fenster>(*this, "div", "form"));
  fenster().element.schalter("hidden", true);
}

// The page is the window: its title is the form's, with the program's name.
void TForm::caption_zeigen() {
  seiten_titel(caption_);
}

// The page shows the form before the program runs, and gives it the keyboard focus
// (seite.js).
void TForm::Show() {
  fenster().element.schalter("hidden", false);
  alles_zeigen(*this);
  form_gebaut();
}

void TForm::Close() {
  fenster().element.schalter("hidden", true);
  form_geschlossen(*this);
}

// The size is the client area's; the page places the form.
void TForm::BoundsChanged(const TRect& /*vorher*/) {
  fenster().element.ort(0, 0, Width(), Height());
}
