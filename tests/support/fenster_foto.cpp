// Saves a picture of the main window as it opens: `fenster_foto FILE.png`.
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "toolkit/qt/darstellung.h"
#include "toolkit/qt/fenster.h"
#include "unit1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  const QString datei = QString::fromLocal8Bit(argv[1]);
  QApplication app(argc, argv);
  darstellung_einrichten();
  TForm1* form = nullptr;
  const auto fenster = TForm::Create(form);
  fenster->Show();
  QWidget* widget = qt_widget(fenster.get());
  if (!QTest::qWaitForWindowExposed(widget)) {
    return 1;
  }
  return widget->grab().save(datei) ? 0 : 1;
}
