#include "toolkit/button.h"

#include "fenster.h"
#include "toolkit/backend.h"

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

namespace backend {

TWinControl::Fenster* machen(TButton& knopf) {
  return new knopf_fenster(knopf);
}

void caption_zeigen(const TButton& knopf) {
  knopf.fenster().element.text(knopf.Caption());
}

}  // namespace backend
