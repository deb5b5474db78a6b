#include "radiogroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

QStringList TRadioGroup::Items() const {
  QStringList items;
  for (const QRadioButton* knopf : knoepfe_) {
    items << knopf->text();
  }
  return items;
}

void TRadioGroup::SetItems(const QStringList& items) {
  qDeleteAll(knoepfe_);
  knoepfe_.clear();
  laedt_ = true;
  for (int i = 0; i < items.size(); ++i) {
    auto* knopf = new QRadioButton(items[i], this);
    knopf->installEventFilter(this);
    connect(knopf, &QRadioButton::toggled, this, [this, i](bool an) {
      if (an) {
        gewaehlt(i);
      }
    });
    knoepfe_.push_back(knopf);
  }
  if (item_index_ >= 0 && item_index_ < items.size()) {
    Knopf(item_index_)->setChecked(true);
  }
  laedt_ = false;
  tabstopp_setzen();
  anordnen();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index == item_index_) {
    return;
  }
  if (index >= 0 && index < static_cast<int>(knoepfe_.size())) {
    Knopf(index)->setChecked(true);  // raises OnClick through gewaehlt()
  } else {
    item_index_ = index;
  }
}

void TRadioGroup::gewaehlt(int index) {
  item_index_ = index;
  tabstopp_setzen();
  if (!laedt_) {
    emit OnClick(this);
  }
}

// Tab reaches the chosen item only; the others still take the focus when clicked.
void TRadioGroup::tabstopp_setzen() {
  for (std::size_t i = 0; i < knoepfe_.size(); ++i) {
    const bool gewaehlt = static_cast<int>(i) == item_index_;
    knoepfe_[i]->setFocusPolicy(gewaehlt ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  anordnen();
}

// One column inside the frame, the items spread evenly over its height.
void TRadioGroup::anordnen() {
  if (knoepfe_.empty()) {
    return;
  }
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  constexpr int rand = 8;
  const QRect innen =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  const int hoehe = innen.height() / static_cast<int>(knoepfe_.size());
  for (std::size_t i = 0; i < knoepfe_.size(); ++i) {
    knoepfe_[i]->setGeometry(innen.left() + rand, innen.top() + static_cast<int>(i) * hoehe,
                             innen.width() - 2 * rand, hoehe);
  }
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || knoepfe_.empty()) {
    return QGroupBox::eventFilter(watched, event);
  }
  int schritt = 0;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      schritt = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      schritt = 1;
      break;
    default:
      return QGroupBox::eventFilter(watched, event);
  }
  const int anzahl = static_cast<int>(knoepfe_.size());
  const int neu = ((item_index_ < 0 ? 0 : item_index_) + schritt + anzahl) % anzahl;
  SetItemIndex(neu);
  Knopf(neu)->setFocus(Qt::TabFocusReason);
  return true;
}
