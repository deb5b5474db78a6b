#include "toolkit/groupbox.h"

#include "fenster.h"
#include "toolkit/backend.h"

// The caption is set into the frame at the top left; the box is a group named by it.
rahmen::rahmen(TWinControl::Fenster& box, const char* rolle)
    : linie("div", "rahmen", &box.element), titel("span", "titel", &box.element) {
  box.element.attribut("role", rolle);
  linie.attribut("aria-hidden", "true");
  const std::string id = "titel" + std::to_string(titel.nummer());
  titel.eigenschaft("id", id);
  box.element.attribut("aria-labelledby", id);
}

void rahmen::beschriften(const std::string& caption) const {
  titel.text(caption);
  titel.schalter("hidden", caption.empty());
}

namespace {

struct box_fenster final : TWinControl::Fenster {
  explicit box_fenster(TGroupBox& box) : Fenster(box, "div", "box"), titel(*this, "group") {}

  rahmen titel;
};

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TGroupBox& box) {
  return new box_fenster(box);
}

void caption_zeigen(const TGroupBox& box) {
  static_cast<box_fenster&>(box.fenster()).titel.beschriften(box.Caption());
}

}  // namespace backend
