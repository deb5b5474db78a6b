#include "toolkit/groupbox.h"

#include "fenster.h"

// The caption is set into the frame at the top left; the box is a group named by it.
void rahmen_bauen(TWinControl::Fenster& box, std::string_view rolle) {
  box.element.call<void>("setAttribute", std::string("role"), std::string(rolle));
  val rahmen = element_machen("div", "rahmen");
  rahmen.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
  box.element.call<void>("appendChild", rahmen);
  val titel = element_machen("span", "titel");
  titel.set("id", "titel" + std::to_string(box.nummer));
  box.element.call<void>("appendChild", titel);
  box.element.call<void>("setAttribute", std::string("aria-labelledby"),
                         titel["id"].as<std::string>());
}

void rahmen_beschriften(TWinControl::Fenster& box, const std::string& caption) {
  val titel = box.element.call<val>("querySelector", std::string(":scope > .titel"));
  titel.set("textContent", caption);
  titel.set("hidden", caption.empty());
}

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(*this, element_machen("div", "box")));
  rahmen_bauen(fenster(), "group");
}

TGroupBox::~TGroupBox() = default;

void TGroupBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  rahmen_beschriften(fenster(), caption_);
}
