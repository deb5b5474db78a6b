#include "toolkit/button.h"

#include "fenster.h"

namespace {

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
    return e.art == ereignis_art::taste && static_cast<taste_knopf>(e.wert) == taste_knopf::enter;
  }
};

}  // namespace

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<knopf_fenster>(*this));
}

void TButton::caption_zeigen() {
  fenster().element.text(caption_);
}
