#include "toolkit/radiogroup.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <vector>

#include "fenster.h"

namespace {

// The group's box, its radio buttons in one column, and the arrow keys that move the choice.
class qt_radiogroup final : public QGroupBox {
 public:
  qt_radiogroup(TRadioGroup* gruppe, QWidget* parent) : QGroupBox(parent), gruppe_(gruppe) {}

  std::vector<QRadioButton*> knoepfe;

  void anordnen();

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGroupBox::resizeEvent(event);
    anordnen();
  }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TRadioGroup* gruppe_;
};

// One column inside the frame, the items spread evenly over its height.
void qt_radiogroup::anordnen() {
  if (knoepfe.empty()) {
    return;
  }
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  constexpr int rand = 8;
  const QRect innen =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  const int hoehe = innen.height() / static_cast<int>(knoepfe.size());
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    knoepfe[i]->setGeometry(innen.left() + rand, innen.top() + static_cast<int>(i) * hoehe,
                            innen.width() - 2 * rand, hoehe);
  }
}

bool qt_radiogroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || knoepfe.empty()) {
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
  const int neu = gruppe_->weiter_waehlen(schritt);
  knoepfe[static_cast<std::size_t>(neu)]->setFocus(Qt::TabFocusReason);
  return true;
}

qt_radiogroup& box(const TRadioGroup* gruppe) {
  return *static_cast<qt_radiogroup*>(qt_widget(gruppe));
}

}  // namespace

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(
      std::make_unique<Fenster>(new qt_radiogroup(this, eltern_widget(parent)), *this));
}

void TRadioGroup::caption_zeigen() {
  box(this).setTitle(QString::fromStdString(caption_));
}

void TRadioGroup::knoepfe_bauen() {
  qt_radiogroup& gruppe = box(this);
  qDeleteAll(gruppe.knoepfe);
  gruppe.knoepfe.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto* knopf = new QRadioButton(QString::fromStdString(items_[i]), &gruppe);
    knopf->installEventFilter(&gruppe);
    QObject::connect(knopf, &QRadioButton::toggled, knopf, [this, i](bool an) {
      if (an) {
        SetItemIndex(static_cast<int>(i));
      }
    });
    gruppe.knoepfe.push_back(knopf);
  }
  knopf_waehlen(item_index_);
  gruppe.anordnen();
}

// Tab reaches the chosen item only; the others still take the focus when clicked.
void TRadioGroup::knopf_waehlen(int index) {
  const std::vector<QRadioButton*>& knoepfe = box(this).knoepfe;
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    const bool gewaehlt = static_cast<int>(i) == index;
    if (gewaehlt) {
      knoepfe[i]->setChecked(true);
    }
    knoepfe[i]->setFocusPolicy(gewaehlt ? Qt::StrongFocus : Qt::ClickFocus);
  }
}
