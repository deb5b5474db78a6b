#include "toolkit/form.h"

#include <QCloseEvent>

#include "malen.h"

namespace {

class qt_form final : public mit_grafik<QWidget> {
 public:
  explicit qt_form(const TForm* form) : mit_grafik<QWidget>(form, nullptr) {}
};

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  fenster_einsetzen(std::make_unique<Fenster>(new qt_form(this), *this));
}

void TForm::caption_zeigen() {
  fenster().widget->setWindowTitle(QString::fromStdString(caption_));
}

void TForm::Show() {
  fenster().widget->show();
}

void TForm::Close() {
  fenster().widget->close();
}

// The client area takes the size; the window manager places the window.
void TForm::BoundsChanged(const TRect& /*vorher*/) {
  fenster().widget->resize(Width(), Height());
}
