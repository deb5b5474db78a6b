#include "toolkit/button.h"

#include <QPushButton>

#include "fenster.h"
#include "toolkit/backend.h"

namespace backend {

TWinControl::Fenster* machen(TButton& knopf) {
  auto* qt_knopf = new QPushButton(eltern_widget(knopf));
  qt_knopf->setAutoDefault(false);
  qt_knopf->setDefault(false);
  QObject::connect(qt_knopf, &QPushButton::clicked, qt_knopf,
                   [&knopf] { ausloesen(knopf.OnClick, &knopf); });
  return new TWinControl::Fenster(qt_knopf, knopf);
}

void caption_zeigen(const TButton& knopf) {
  static_cast<QPushButton*>(qt_widget(&knopf))->setText(QString::fromStdString(knopf.Caption()));
}

}  // namespace backend
