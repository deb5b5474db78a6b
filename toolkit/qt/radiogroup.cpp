#include "toolkit/radiogroup.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <optional>
#include <vector>

#include "fenster.h"
#include "toolkit/backend.h"

namespace {

// The group's box, its radio buttons, and the arrow keys that move the choice.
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

// Inside the frame as the style draws it.
void qt_radiogroup::anordnen() {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect innen =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    const TRect platz =
        TRadioGroup::item_flaeche({innen.left(), innen.top(), innen.width(), innen.height()},
                                  TRadioGroup::item_rand, i, knoepfe.size());
    knoepfe[i]->setGeometry(platz.Left, platz.Top, platz.Width, platz.Height);
  }
}

std::optional<TRadioGroup::taste> als_taste(int qt_taste) {
  using taste = TRadioGroup::taste;
  switch (qt_taste) {
    case Qt::Key_Up:
      return taste::hoch;
    case Qt::Key_Down:
      return taste::runter;
    case Qt::Key_Left:
      return taste::links;
    case Qt::Key_Right:
      return taste::rechts;
    default:
      return std::nullopt;
  }
}

bool qt_radiogroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (const auto taste = als_taste(static_cast<QKeyEvent*>(event)->key())) {
      gruppe_->taste_gedrueckt(*taste);
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

qt_radiogroup& box(const TRadioGroup& gruppe) {
  return *static_cast<qt_radiogroup*>(qt_widget(&gruppe));
}

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TRadioGroup& gruppe) {
  return new TWinControl::Fenster(new qt_radiogroup(&gruppe, eltern_widget(gruppe)), gruppe);
}

void caption_zeigen(const TRadioGroup& gruppe) {
  box(gruppe).setTitle(QString::fromStdString(gruppe.Caption()));
}

void knoepfe_bauen(TRadioGroup& gruppe) {
  qt_radiogroup& qt = box(gruppe);
  qDeleteAll(qt.knoepfe);
  qt.knoepfe.clear();
  for (std::size_t i = 0; i < gruppe.Items().size(); ++i) {
    auto* knopf = new QRadioButton(QString::fromStdString(gruppe.Items()[i]), &qt);
    knopf->installEventFilter(&qt);
    QObject::connect(knopf, &QRadioButton::toggled, knopf, [&gruppe, i](bool an) {
      if (an) {
        gruppe.SetItemIndex(static_cast<int>(i));
      }
    });
    qt.knoepfe.push_back(knopf);
  }
  qt.anordnen();
}

// Tab reaches the chosen item only; the others still take the focus when clicked.
void knopf_waehlen(const TRadioGroup& gruppe, int index) {
  const std::vector<QRadioButton*>& knoepfe = box(gruppe).knoepfe;
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    const bool gewaehlt = static_cast<int>(i) == index;
    if (gewaehlt) {
      knoepfe[i]->setChecked(true);
    }
    knoepfe[i]->setFocusPolicy(gewaehlt ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void knopf_fokussieren(const TRadioGroup& gruppe, int index) {
  box(gruppe).knoepfe.at(static_cast<std::size_t>(index))->setFocus(Qt::TabFocusReason);
}

}  // namespace backend
