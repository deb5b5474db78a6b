#include "radiogroup.h"

#include <algorithm>
#include <utility>

void TRadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  knoepfe_bauen();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index == item_index_) {
    return;
  }
  item_index_ = index;
  knopf_waehlen(index);
  // An index without its item yet (a form description giving ItemIndex before Items) is only
  // stored: nothing is chosen.
  if (index >= 0 && index < static_cast<int>(items_.size())) {
    ausloesen(OnClick, this);
  }
}

int TRadioGroup::weiter_waehlen(int schritt) {
  const int anzahl = static_cast<int>(items_.size());
  if (anzahl == 0) {
    return -1;
  }
  const int neu = (std::max(item_index_, 0) + schritt + anzahl) % anzahl;
  SetItemIndex(neu);
  return neu;
}
