#include "application.h"

#include <utility>

void TApplication::form_aufnehmen(std::unique_ptr<TForm> form) {
  if (!forms_) {
    forms_ = new form_liste;
  }
  forms_->push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
  return forms_ && !forms_->empty() ? forms_->front().get() : nullptr;
}

void TApplication::forms_zerstoeren() {
  delete std::exchange(forms_, nullptr);
}
