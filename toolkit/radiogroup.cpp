#include "radiogroup.h"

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
  ausloesen(OnClick, this);
}
