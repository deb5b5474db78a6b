#include "toolkit/scrollbar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "fenster.h"

namespace {

// Qt's scroll bar with the keys, buttons and wheel of the Windows control. Every change of its
// value, by the user or by the program, becomes a write of the control's Position.
class qt_leiste final : public QScrollBar {
 public:
  qt_leiste(TScrollBar* leiste, QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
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
  int rad_rest_ = 0;  // wheel rotation not yet turned into a step
};

void qt_leiste::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    case Qt::Key_Home:
      triggerAction(SliderToMinimum);
      break;
    case Qt::Key_End:
      triggerAction(SliderToMaximum);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  event->accept();
}

void qt_leiste::wheelEvent(QWheelEvent* event) {
  constexpr int raste = 120;  // one notch of a standard wheel
  const QPoint drehung = event->angleDelta();
  rad_rest_ += drehung.y() != 0 ? drehung.y() : -drehung.x();
  for (; rad_rest_ >= raste; rad_rest_ -= raste) {
    triggerAction(SliderSingleStepSub);
  }
  for (; rad_rest_ <= -raste; rad_rest_ += raste) {
    triggerAction(SliderSingleStepAdd);
  }
  event->accept();
}

}  // namespace

TScrollBar::TScrollBar(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(new qt_leiste(this, eltern_widget(parent))));
  bereich_zeigen();
}

TScrollBar::~TScrollBar() = default;

void TScrollBar::bereich_zeigen() {
  auto* leiste = static_cast<QScrollBar*>(fenster().widget);
  const QSignalBlocker still(leiste);
  leiste->setRange(min_, max_);
  leiste->setValue(position_);
}

void TScrollBar::ZugangGeaendert(zugang art) {
  if (QAccessible::isActive()) {
    QAccessibleEvent aenderung(fenster().widget, art == zugang::name
                                                     ? QAccessible::NameChanged
                                                     : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&aenderung);
  }
}
