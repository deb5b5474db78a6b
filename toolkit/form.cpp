#include "form.h"

#include "application.h"
#include "backend.h"

TForm::TForm() : TWinControl(nullptr) {
  fenster_einsetzen(backend::machen(*this));
}

void TForm::Show() {
  backend::zeigen(*this);
}

void TForm::Close() {
  backend::schliessen(*this);
}

void TForm::geschlossen() {
  if (this == Application.MainForm()) {
    Application.hauptform_geschlossen();
  }
}

zugangs_angaben TForm::beschreiben() const {
  zugangs_angaben a;
  a.name = caption_;
  return a;
}
