#include "toolkit/radiogroup.h"

#include <vector>

#include "fenster.h"

namespace {

// The items are the browser's radio buttons, one name per group: Tab reaches the chosen one,
// the arrow keys move the choice and wrap round, and a choice of another item is reported as
// a change. They stand in one column below the caption, spread evenly over the box.
struct gruppen_fenster final : TWinControl::Fenster {
  explicit gruppen_fenster(TRadioGroup& gruppe)
      : Fenster(gruppe, "div", "box"),
        titel(*this, "radiogroup"),
        knoepfe("div", "knoepfe", &element) {}

  bool ereignis(const ::ereignis& e) override {
    if (e.art == ereignis_art::wahl) {
      static_cast<TRadioGroup&>(control).SetItemIndex(e.wert);
    }
    return false;
  }

  // An item: its radio button and text in a label, so that a click on the text chooses it.
  struct zeile {
    zeile(const knoten& knoepfe, const std::string& gruppe, std::size_t index,
          const std::string& item)
        : beschriftung("label", "zeile", &knoepfe),
          knopf("input", "", &beschriftung),
          text("span", "", &beschriftung) {
      knopf.eigenschaft("type", "radio");
      knopf.eigenschaft("name", gruppe);
      knopf.attribut("data-index", std::to_string(index));
      text.text(item);
    }

    knoten beschriftung;
    knoten knopf;
    knoten text;
  };

  rahmen titel;
  knoten knoepfe;
  std::vector<std::unique_ptr<zeile>> zeilen;
};

gruppen_fenster& gruppe_von(TWinControl::Fenster& fenster) {
  return static_cast<gruppen_fenster&>(fenster);
}

}  // namespace

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<gruppen_fenster>(*this));
}

void TRadioGroup::caption_zeigen() {
  gruppe_von(fenster()).titel.beschriften(caption_);
}

void TRadioGroup::knoepfe_bauen() {
  gruppen_fenster& gruppe = gruppe_von(fenster());
  gruppe.zeilen.clear();
  const std::string name = "gruppe" + std::to_string(gruppe.element.nummer());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    gruppe.zeilen.push_back(
        std::make_unique<gruppen_fenster::zeile>(gruppe.knoepfe, name, i, items_[i]));
  }
  knopf_waehlen(item_index_);
}

void TRadioGroup::knopf_waehlen(int index) {
  const auto& zeilen = gruppe_von(fenster()).zeilen;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    zeilen[i]->knopf.schalter("checked", static_cast<int>(i) == index);
  }
}
