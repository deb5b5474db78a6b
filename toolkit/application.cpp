#include "application.h"

#include <utility>

#include "backend.h"

TApplication Application;

void TApplication::Initialize() {
  backend::starten();
}

void TApplication::form_aufnehmen(std::unique_ptr<TForm> form) {
  if (!forms_) {
    forms_ = new form_liste;
  }
  forms_->push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
  return forms_ && !forms_->empty() ? forms_->front().get() : nullptr;
}

int TApplication::Run() {
  TForm* hauptform = MainForm();
  if (!hauptform) {
    ende();
    return 0;
  }
  hauptform->Show();
  if (backend::schleife()) {
    ende();
  }
  return 0;
}

void TApplication::hauptform_geschlossen() {
  backend::schleife_beenden();
}

void TApplication::ende() {
  delete std::exchange(forms_, nullptr);
  backend::beenden();
}
