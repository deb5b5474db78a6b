#include "edit.h"

#include <QEvent>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  hoehe_anpassen();
}

void TEdit::SetText(std::string_view text) {
  if (text == text_) {
    return;
  }
  text_ = text;
  setText(QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size())));
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    hoehe_anpassen();
  }
}

void TEdit::hoehe_anpassen() {
  constexpr int rahmen = 8;
  resize(width(), fontMetrics().height() + rahmen);
}
