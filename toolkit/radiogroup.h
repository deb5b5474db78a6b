#pragma once

#include <string>
#include <vector>

#include "steuerelement.h"

// A group box with one column of radio buttons, exactly one of them chosen. Writing
// ItemIndex raises OnClick before it returns, and only when the index changes; a user's choice
// of another item raises it once, choosing the chosen item raises nothing. Only the chosen
// item is a Tab stop; the arrow keys move the choice, wrapping round at the ends. The backend
// reports a user's choice as a write of ItemIndex.
class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TWinControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  const std::vector<std::string>& Items() const { return items_; }
  // Replaces the items; the stored index is chosen again without raising OnClick, so that a
  // form description may set ItemIndex before Items.
  void SetItems(std::vector<std::string> items);

  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

  TNotifyEvent OnClick;

  // An arrow key on an item: chooses the next item (schritt 1) or the one before (-1),
  // wrapping round at the ends, from the first where none is chosen; returns its index. For a
  // backend whose platform does not move the choice itself.
  int weiter_waehlen(int schritt);

 private:
  // The backend's part: show the stored caption; make one radio button for each item, the chosen
  // one checked; check the button of `index` alone (none when there is no such item), without
  // raising anything.
  void caption_zeigen();
  void knoepfe_bauen();
  void knopf_waehlen(int index);

  std::string caption_;
  std::vector<std::string> items_;
  int item_index_ = -1;
};
