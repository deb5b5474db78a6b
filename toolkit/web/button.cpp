#include "toolkit/button.h"

#include "fenster.h"

namespace {

constexpr int taste_enter = 13;

// A click, Space or a screen reader's press raise OnClick. Enter presses no button: there is
// no default button.
struct knopf_fenster final : TWinControl::Fenster {
  explicit knopf_fenster(TButton& knopf) : Fenster(knopf, "button", "knopf") {
    element.eigenschaft("type", "button");
  }

  bool ereignis(const ::ereignis& e) override {
    if (e.art == ereignis_art::klick) {
      auto& knopf = static_cast<TButton&>(control);
      ausloesen(knopf.OnClick, &knopf);
    }
    return e.art == ereignis_art::taste && e.wert == taste_enter;
  }
};

}  // namespace

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<knopf_fenster>(*this));
}

void TButton::caption_zeigen() {
  fenster().element.text(caption_);
}
