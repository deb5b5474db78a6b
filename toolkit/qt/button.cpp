#include "toolkit/button.h"

#include <QPushButton>

#include "fenster.h"

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
  auto* knopf = new QPushButton(eltern_widget(parent));
  knopf->setAutoDefault(false);
  knopf->setDefault(false);
  QObject::connect(knopf, &QPushButton::clicked, knopf, [this] { ausloesen(OnClick, this); });
  fenster_einsetzen(std::make_unique<Fenster>(knopf, *this));
}

void TButton::caption_zeigen() {
  static_cast<QPushButton*>(fenster().widget)->setText(QString::fromStdString(caption_));
}
