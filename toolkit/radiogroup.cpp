#include "radiogroup.h"

#include <algorithm>
#include <utility>

#include "backend.h"

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(backend::machen(*this));
}

void TRadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  backend::knoepfe_bauen(*this);
  backend::knopf_waehlen(*this, item_index_);
}

// An index without its item yet (a form description giving ItemIndex before Items) is only
// stored: nothing is chosen.
void TRadioGroup::SetItemIndex(int index) {
  if (index == item_index_) {
    return;
  }
  const int vorher = std::exchange(item_index_, index);
  backend::knopf_waehlen(*this, index);
  item_melden(vorher);
  item_melden(index);
  if (index >= 0 && index < static_cast<int>(items_.size())) {
    ausloesen(OnClick, this);
  }
}

void TRadioGroup::item_melden(int index) const {
  if (index >= 0 && index < static_cast<int>(items_.size())) {
    zugang_melden(zugangs_aenderung::art_t::zustand, index);
  }
}

void TRadioGroup::taste_gedrueckt(taste t) {
  const int anzahl = static_cast<int>(items_.size());
  if (anzahl == 0) {
    return;
  }
  const int schritt = t == taste::hoch || t == taste::links ? -1 : 1;
  const int neu = (std::max(item_index_, 0) + schritt + anzahl) % anzahl;
  SetItemIndex(neu);
  backend::knopf_fokussieren(*this, neu);
}

TRect TRadioGroup::item_flaeche(const TRect& innen, int rand, std::size_t index,
                                std::size_t anzahl) {
  const int hoehe = innen.Height / static_cast<int>(std::max<std::size_t>(anzahl, 1));
  return {innen.Left + rand, innen.Top + static_cast<int>(index) * hoehe, innen.Width - 2 * rand,
          hoehe};
}

zugangs_angaben TRadioGroup::beschreiben() const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::gruppe;
  a.name = caption_;
  return a;
}

zugangs_angaben TRadioGroup::item_beschreiben(std::size_t index) const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::optionsfeld;
  a.name = items_[index];
  a.aktion = "Auswählen";
  a.ankreuzbar = true;
  a.angekreuzt = static_cast<int>(index) == item_index_;
  return a;
}
