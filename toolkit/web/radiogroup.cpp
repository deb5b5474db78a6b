#include "toolkit/radiogroup.h"

#include "fenster.h"

namespace {

// The items are the browser's radio buttons, one name per group: Tab reaches the chosen one,
// the arrow keys move the choice and wrap round, and a choice of another item is reported as
// a change. They stand in one column below the caption, spread evenly over the box.
struct gruppen_fenster final : TWinControl::Fenster {
  using Fenster::Fenster;

  val knoepfe = element_machen("div", "knoepfe");

  void ereignis(const std::string& art, const val& ereignis) override {
    const val knopf = ereignis["target"];
    if (art == "change" && knopf["type"].as<std::string>() == "radio") {
      static_cast<TRadioGroup&>(control).SetItemIndex(
          std::stoi(knopf["dataset"]["index"].as<std::string>()));
    }
  }
};

gruppen_fenster& gruppe_von(TWinControl::Fenster& fenster) {
  return static_cast<gruppen_fenster&>(fenster);
}

}  // namespace

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<gruppen_fenster>(*this, element_machen("div", "box")));
  rahmen_bauen(fenster(), "radiogroup");
  fenster().element.call<void>("appendChild", gruppe_von(fenster()).knoepfe);
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  rahmen_beschriften(fenster(), caption_);
}

void TRadioGroup::knoepfe_bauen() {
  val knoepfe = gruppe_von(fenster()).knoepfe;
  knoepfe.call<void>("replaceChildren");
  const std::string name = "gruppe" + std::to_string(fenster().nummer);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    val zeile = element_machen("label", "zeile");
    val knopf = element_machen("input", "");
    knopf.set("type", std::string("radio"));
    knopf.set("name", name);
    knopf["dataset"].set("index", std::to_string(i));
    val text = element_machen("span", "");
    text.set("textContent", items_[i]);
    zeile.call<void>("append", knopf, text);
    knoepfe.call<void>("appendChild", zeile);
  }
  knopf_waehlen(item_index_);
}

void TRadioGroup::knopf_waehlen(int index) {
  const val knoepfe =
      gruppe_von(fenster()).knoepfe.call<val>("querySelectorAll", std::string("input"));
  const int anzahl = knoepfe["length"].as<int>();
  for (int i = 0; i < anzahl; ++i) {
    knoepfe[i].set("checked", i == index);
  }
}
