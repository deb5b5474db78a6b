// The windowed controls that only hold a caption: made by the backend, their caption stored
// first, so that it reads back exactly as written, and then shown.
#include <utility>

#include "backend.h"
#include "button.h"
#include "form.h"
#include "groupbox.h"
#include "radiogroup.h"

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(backend::machen(*this));
}

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(backend::machen(*this));
}

void TButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  backend::caption_zeigen(*this);
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  backend::caption_zeigen(*this);
}

void TGroupBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  backend::caption_zeigen(*this);
}

void TRadioGroup::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  backend::caption_zeigen(*this);
}

zugangs_angaben TButton::beschreiben() const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::knopf;
  a.name = caption_;
  a.aktion = "Drücken";
  return a;
}

zugangs_angaben TGroupBox::beschreiben() const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::gruppe;
  a.name = caption_;
  return a;
}
