#include "scrollbar.h"

#include <algorithm>
#include <utility>

void TScrollBar::SetMax(int max) {
  max_ = max;
  position_ = std::clamp(position_, min_, max_);
  bereich_zeigen();
}

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) {
    return;
  }
  position_ = position;
  bereich_zeigen();
  ausloesen(OnChange, this);
}

void TScrollBar::SetZugang(zugangs_quelle name, zugangs_quelle beschreibung) {
  zugangs_name_ = std::move(name);
  zugangs_beschreibung_ = std::move(beschreibung);
  ZugangGeaendert(zugang::name);
  ZugangGeaendert(zugang::beschreibung);
}
