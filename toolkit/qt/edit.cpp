#include "toolkit/edit.h"

#include <QLineEdit>

#include "fenster.h"
#include "toolkit/backend.h"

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

namespace backend {

TWinControl::Fenster* machen(TEdit& feld) {
  return new TWinControl::Fenster(feld_machen(eltern_widget(feld)), feld);
}

void text_zeigen(const TEdit& feld) {
  const std::string& text = feld.Text();
  static_cast<QLineEdit*>(qt_widget(&feld))
      ->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void enabled_zeigen(const TEdit& feld) {
  qt_widget(&feld)->setEnabled(feld.Enabled());
}

}  // namespace backend
