#include "toolkit/edit.h"

#include <QLineEdit>

#include "fenster.h"

namespace {

// A disabled field keeps the window colour behind its text, and its text takes the grey of
// disabled text on Windows 10 and 11 (5.2:1 on white): Qt's own disabled colours, a light grey
// on a light grey, are hardly readable on a projector.
QLineEdit* feld_machen(QWidget* eltern) {
  auto* feld = new QLineEdit(eltern);
  QPalette farben = feld->palette();
  farben.setColor(QPalette::Disabled, QPalette::Base,
                  farben.color(QPalette::Active, QPalette::Base));
  farben.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
  feld->setPalette(farben);
  return feld;
}

}  // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(feld_machen(eltern_widget(parent)), *this));
}

void TEdit::text_zeigen() {
  static_cast<QLineEdit*>(fenster().widget)
      ->setText(QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size())));
}

void TEdit::enabled_zeigen() {
  fenster().widget->setEnabled(enabled_);
}
