#include "toolkit/form.h"

#include <QCloseEvent>

#include "malen.h"
#include "toolkit/backend.h"

namespace {

// A closed window tells its form.
class qt_form final : public mit_grafik<QWidget> {
 public:
  explicit qt_form(TForm* form) : mit_grafik<QWidget>(form, nullptr), form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    mit_grafik<QWidget>::closeEvent(event);
    form_->geschlossen();
  }

 private:
  TForm* form_;
};

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TForm& form) {
  return new TWinControl::Fenster(new qt_form(&form), form);
}

void caption_zeigen(const TForm& form) {
  qt_widget(&form)->setWindowTitle(QString::fromStdString(form.Caption()));
}

void zeigen(TForm& form) {
  qt_widget(&form)->show();
}

void schliessen(TForm& form) {
  qt_widget(&form)->close();
}

}  // namespace backend
