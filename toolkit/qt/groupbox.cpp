#include "toolkit/groupbox.h"

#include <QGroupBox>

#include "malen.h"
#include "toolkit/backend.h"

namespace {

class qt_box final : public mit_grafik<QGroupBox> {
 public:
  qt_box(const TGroupBox* box, QWidget* parent) : mit_grafik<QGroupBox>(box, parent) {}
};

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TGroupBox& box) {
  return new TWinControl::Fenster(new qt_box(&box, eltern_widget(box)), box);
}

void caption_zeigen(const TGroupBox& box) {
  static_cast<QGroupBox*>(qt_widget(&box))->setTitle(QString::fromStdString(box.Caption()));
}

}  // namespace backend
