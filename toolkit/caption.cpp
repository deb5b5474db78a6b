// Every caption is stored first, so that it reads back exactly as written, and then shown by
// the backend.
#include <utility>

#include "button.h"
#include "form.h"
#include "groupbox.h"
#include "radiogroup.h"

void TButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  caption_zeigen();
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  caption_zeigen();
}

void TGroupBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  caption_zeigen();
}

void TRadioGroup::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  caption_zeigen();
}
