// Saves a picture of the main window as it opens: `fenster_foto FILE.png`.
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "toolkit/application.h"
#include "unit1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  const QString datei = QString::fromLocal8Bit(argv[1]);
  QApplication app(argc, argv);
  TApplication::darstellung_einrichten();
  TForm1* form = nullptr;
  const auto fenster = TForm::Create(form);
  fenster->show();
  if (!QTest::qWaitForWindowExposed(fenster.get())) {
    return 1;
  }
  return fenster->grab().save(datei) ? 0 : 1;
}
