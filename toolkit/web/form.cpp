#include "toolkit/form.h"

#include "fenster.h"

namespace {

// The form stands in the page's #programm, hidden until it is shown.
val form_element() {
  val element = element_machen("div", "form");
  element.set("hidden", true);
  dom().call<val>("getElementById", std::string("programm")).call<void>("appendChild", element);
  return element;
}

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  fenster_einsetzen(std::make_unique<Fenster>(*this, form_element()));
}

TForm::~TForm() = default;

// The page is the window: its title is the form's.
void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  dom().set("title", caption_);
}

// The keyboard focus goes to the first control that takes it, as when a window first becomes
// active.
void TForm::Show() {
  fenster().element.set("hidden", false);
  alles_zeigen(*this);
  const val erstes = fenster().element.call<val>(
      "querySelector", std::string("input:not([disabled]):not([type=radio]), "
                                   "input[type=radio]:checked, button"));
  if (!erstes.isNull()) {
    erstes.call<void>("focus");
  }
}

void TForm::Close() {
  fenster().element.set("hidden", true);
  form_geschlossen(*this);
}

// The size is the client area's; the page places the form.
void TForm::BoundsChanged(const TRect& /*vorher*/) {
  val stil = fenster().element["style"];
  stil.set("width", px(Width()));
  stil.set("height", px(Height()));
}
