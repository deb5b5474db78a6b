#include "toolkit/radiogroup.h"

#include <optional>
#include <vector>

#include "fenster.h"
#include "toolkit/backend.h"

namespace {

std::optional<TRadioGroup::taste> taste_von(taste_gruppe taste) {
  switch (taste) {
    case taste_gruppe::keine:
      return std::nullopt;
    case taste_gruppe::hoch:
      return TRadioGroup::taste::hoch;
    case taste_gruppe::runter:
      return TRadioGroup::taste::runter;
    case taste_gruppe::links:
      return TRadioGroup::taste::links;
    case taste_gruppe::rechts:
      return TRadioGroup::taste::rechts;
  }
  return std::nullopt;
}

// The items are the browser's radio buttons, one name per group: Tab reaches the chosen one;
// the arrow keys are kept from the browser and move the choice by the shared table; a choice
// of another item by the pointer is reported as a change. Each stands where item_flaeche puts
// it, below the caption.
struct gruppen_fenster final : TWinControl::Fenster {
  explicit gruppen_fenster(TRadioGroup& gruppe)
      : Fenster(gruppe, "div", "box gruppe"), titel(*this, "radiogroup") {}

  bool ereignis(const ::ereignis& e) override {
    auto& gruppe = static_cast<TRadioGroup&>(control);
    if (e.art == ereignis_art::wahl) {
      gruppe.SetItemIndex(e.wert);
    } else if (e.art == ereignis_art::taste) {
      if (const auto taste = taste_von(static_cast<taste_gruppe>(e.wert))) {
        gruppe.taste_gedrueckt(*taste);
        return true;
      }
    }
    return false;
  }

  void groesse_geaendert() override { anordnen(); }

  // In the box's pixels: the caption's line above, item_unten free below.
  void anordnen() const {
    const TRect innen{
        0, backend::zeilen_hoehe(control.Font()), control.Width(),
        control.Height() - backend::zeilen_hoehe(control.Font()) - TRadioGroup::item_unten};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const TRect platz =
          TRadioGroup::item_flaeche(innen, TRadioGroup::item_rand, i, zeilen.size());
      zeilen[i]->beschriftung.ort(platz.Left, platz.Top, platz.Width, platz.Height);
    }
  }

  // An item: its radio button and text in a label, so that a click on the text chooses it.
  struct zeile {
    zeile(const knoten& box, const std::string& gruppe, std::size_t index, const std::string& item)
        : beschriftung("label", "zeile", &box),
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
  std::vector<std::unique_ptr<zeile>> zeilen;
};

gruppen_fenster& gruppe_von(TWinControl::Fenster& fenster) {
  return static_cast<gruppen_fenster&>(fenster);
}

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TRadioGroup& gruppe) {
  return new gruppen_fenster(gruppe);
}

void caption_zeigen(const TRadioGroup& gruppe) {
  gruppe_von(gruppe.fenster()).titel.beschriften(gruppe.Caption());
}

void knoepfe_bauen(TRadioGroup& gruppe) {
  gruppen_fenster& box = gruppe_von(gruppe.fenster());
  box.zeilen.clear();
  const std::string name = "gruppe" + std::to_string(box.element.nummer());
  for (std::size_t i = 0; i < gruppe.Items().size(); ++i) {
    box.zeilen.push_back(
        std::make_unique<gruppen_fenster::zeile>(box.element, name, i, gruppe.Items()[i]));
  }
  box.anordnen();
}

void knopf_waehlen(const TRadioGroup& gruppe, int index) {
  const auto& zeilen = gruppe_von(gruppe.fenster()).zeilen;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    zeilen[i]->knopf.schalter("checked", static_cast<int>(i) == index);
  }
}

void knopf_fokussieren(const TRadioGroup& gruppe, int index) {
  gruppe_von(gruppe.fenster()).zeilen.at(static_cast<std::size_t>(index))->knopf.fokus();
}

}  // namespace backend
