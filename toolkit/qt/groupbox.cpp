#include "toolkit/groupbox.h"

#include <QGroupBox>

#include "malen.h"

namespace {

class qt_box final : public mit_grafik<QGroupBox> {
 public:
  qt_box(const TGroupBox* box, QWidget* parent) : mit_grafik<QGroupBox>(box, parent) {}
};

}  // namespace

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(new qt_box(this, eltern_widget(parent)), *this));
}

void TGroupBox::caption_zeigen() {
  static_cast<QGroupBox*>(fenster().widget)->setTitle(QString::fromStdString(caption_));
}
