#pragma once

#include <cstddef>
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

  // The keys the items take, as each backend names its platform's keys: Up and Left choose the
  // item before, Down and Right the next, wrapping round at the ends, from the first where none
  // is chosen; the item chosen takes the focus.
  enum class taste { hoch, runter, links, rechts };
  void taste_gedrueckt(taste t);

  // Where the items go: one column inside the frame's inner area `innen` (the platform's, in
  // its own pixels), `rand` in from its sides (item_rand at the platform's scale), the height
  // shared evenly. A frame whose inner area reaches its bottom edge leaves item_unten free.
  static constexpr int item_rand = 8;
  static constexpr int item_unten = 4;
  static TRect item_flaeche(const TRect& innen, int rand, std::size_t index, std::size_t anzahl);

  // A group named by its caption; its items are radio buttons, checked when chosen.
  zugangs_angaben beschreiben() const override;
  zugangs_angaben item_beschreiben(std::size_t index) const;

 private:
  void item_melden(int index) const;

  std::string caption_;
  std::vector<std::string> items_;
  int item_index_ = -1;
};
