#include "toolkit/button.h"

#include "fenster.h"

namespace {

// A click, Space or a screen reader's press raise OnClick. Enter presses no button: there is
// no default button.
struct knopf_fenster final : TWinControl::Fenster {
  using Fenster::Fenster;

  void ereignis(const std::string& art, const val& ereignis) override {
    if (art == "click") {
      auto& knopf = static_cast<TButton&>(control);
      ausloesen(knopf.OnClick, &knopf);
    } else if (art == "keydown" && ereignis["key"].as<std::string>() == "Enter") {
      ereignis.call<void>("preventDefault");
    }
  }
};

val knopf_element() {
  val element = element_machen("button", "knopf");
  element.set("type", std::string("button"));
  return element;
}

}  // namespace

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<knopf_fenster>(*this, knopf_element()));
}

TButton::~TButton() = default;

void TButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  fenster().element.set("textContent", caption_);
}
