#include "label.h"

#include <QAccessible>
#include <QEvent>

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  setText(QString::fromUtf8(caption_.data(), static_cast<qsizetype>(caption_.size())));
  adjustSize();
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent aenderung(this, text());
    QAccessible::updateAccessibility(&aenderung);
  }
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    adjustSize();
  }
}
