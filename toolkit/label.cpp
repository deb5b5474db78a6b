#include "label.h"

#include <QAccessible>
#include <QEvent>
#include <QHash>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  const QString vorher = QAccessible::isActive() ? text() : QString();
  setText(QString::fromUtf8(caption_.data(), static_cast<qsizetype>(caption_.size())));
  groesse_anpassen();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent aenderung(this, 0, vorher, text());
    QAccessible::updateAccessibility(&aenderung);
  }
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    schrift_schluessel_.clear();
    groesse_anpassen();
  }
}

// Laying out a text is the costly part of sizing a label, and the window shows few distinct
// texts in few fonts (96 digits, most of them "0" or "1" in one face), so the size of each
// text in each font is measured once.
void TLabel::groesse_anpassen() {
  static QHash<QString, QSize> groessen;
  constexpr qsizetype hoechstens = 1024;  // a label fed ever new texts must not grow it forever
  if (schrift_schluessel_.isEmpty()) {
    schrift_schluessel_ = font().key() + QChar(0);
  }
  const QString schluessel = schrift_schluessel_ + text();
  auto gefunden = groessen.constFind(schluessel);
  if (gefunden == groessen.cend()) {
    if (groessen.size() >= hoechstens) {
      groessen.clear();
    }
    gefunden = groessen.insert(schluessel, sizeHint());
  }
  resize(*gefunden);
}
