#include "toolkit/scrollbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <optional>

#include "fenster.h"
#include "toolkit/backend.h"

namespace {

// Qt's scroll bar with the keys, buttons and wheel of the Windows control. Every change of its
// value, by the user or by the program, becomes a write of the control's Position.
class qt_leiste final : public QScrollBar {
 public:
  qt_leiste(TScrollBar* leiste, QWidget* parent)
      : QScrollBar(Qt::Horizontal, parent), leiste_(leiste) {
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::valueChanged, this,
            [leiste](int wert) { leiste->SetPosition(wert); });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) {
      event->ignore();
      return;
    }
    QScrollBar::mousePressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override;

 private:
  TScrollBar* leiste_;
};

std::optional<TScrollBar::taste> als_taste(int qt_taste) {
  using taste = TScrollBar::taste;
  switch (qt_taste) {
    case Qt::Key_Left:
      return taste::links;
    case Qt::Key_Right:
      return taste::rechts;
    case Qt::Key_Up:
      return taste::hoch;
    case Qt::Key_Down:
      return taste::runter;
    case Qt::Key_PageUp:
      return taste::bild_hoch;
    case Qt::Key_PageDown:
      return taste::bild_runter;
    case Qt::Key_Home:
      return taste::pos1;
    case Qt::Key_End:
      return taste::ende;
    default:
      return std::nullopt;
  }
}

void qt_leiste::keyPressEvent(QKeyEvent* event) {
  const std::optional<TScrollBar::taste> taste = als_taste(event->key());
  if (!taste) {
    QScrollBar::keyPressEvent(event);
    return;
  }
  leiste_->taste_gedrueckt(*taste);
  event->accept();
}

// Qt's angle is in eighths of a degree, 120 to a notch: the bar's own unit. Tilted right, a
// step on.
void qt_leiste::wheelEvent(QWheelEvent* event) {
  const QPoint drehung = event->angleDelta();
  leiste_->rad_gedreht(drehung.y() != 0 ? drehung.y() : -drehung.x());
  event->accept();
}

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TScrollBar& leiste) {
  return new TWinControl::Fenster(new qt_leiste(&leiste, eltern_widget(leiste)), leiste);
}

void bereich_zeigen(const TScrollBar& leiste) {
  auto* qt = static_cast<QScrollBar*>(qt_widget(&leiste));
  const QSignalBlocker still(qt);
  qt->setRange(leiste.Min(), leiste.Max());
  qt->setValue(leiste.Position());
}

}  // namespace backend
