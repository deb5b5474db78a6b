#include "scrollbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <utility>

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QScrollBar::valueChanged, this, [this] { emit OnChange(this); });
}

QRect TScrollBar::teil_rechteck(QStyle::SubControl teil) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, this);
}

void TScrollBar::SetZugang(zugangs_quelle name, zugangs_quelle beschreibung) {
  zugangs_name_ = std::move(name);
  zugangs_beschreibung_ = std::move(beschreibung);
  ZugangGeaendert(QAccessible::NameChanged);
  ZugangGeaendert(QAccessible::DescriptionChanged);
}

QString TScrollBar::ZugangsText(QAccessible::Text art) const {
  const zugangs_quelle& quelle = art == QAccessible::Name          ? zugangs_name_
                                 : art == QAccessible::Description ? zugangs_beschreibung_
                                                                   : zugangs_quelle();
  return quelle ? quelle() : QString();
}

void TScrollBar::ZugangGeaendert(QAccessible::Event art) {
  if (QAccessible::isActive()) {
    QAccessibleEvent aenderung(this, art);
    QAccessible::updateAccessibility(&aenderung);
  }
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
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

void TScrollBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QScrollBar::mousePressEvent(event);
}

void TScrollBar::wheelEvent(QWheelEvent* event) {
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
