// The built program in a real X server, driven by real input events (xdotool) and checked
// on screenshots of its window. Runs inside tests/support/mit-xvfb.sh.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <optional>

#include "panels.h"
#include "toolkit/qt/darstellung.h"
#include "toolkit/qt/fenster.h"
#include "toolkit/shape.h"
#include "unit1.h"
#include "x11.h"

namespace {

QString programm_pfad;

// How long the program may take to show what it was told, generous for a loaded machine and
// the sanitizer build.
constexpr int geduld = 30000;

// Runs xdotool and returns what it printed; fails the test when it fails.
QString xdotool(const QStringList& argumente) {
  QProcess xdo;
  xdo.start("xdotool", argumente);
  if (!xdo.waitForFinished(20000) || xdo.exitCode() != 0) {
    qWarning() << "xdotool" << argumente << "failed:" << xdo.readAllStandardError();
    return {};
  }
  return QString::fromLocal8Bit(xdo.readAllStandardOutput()).trimmed();
}

}  // namespace

class Programm : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startet_mit_nullen_und_ignoriert_argumente();
  void adresse_und_maske_mit_tastatur_und_maus();
  void schliessen_knopf_beendet_mit_0();

 private:
  // Window coordinates of a control's centre, taken from a copy of the same form.
  QPoint mitte(const QWidget* teil) const {
    return teil->mapTo(qt_widget(vorlage), teil->rect().center());
  }
  QPoint mitte(const TControl* teil) const {
    const TRect& r = teil->BoundsRect();
    return qt_widget(teil->Parent())
        ->mapTo(qt_widget(vorlage), QPoint(r.Left + r.Width / 2, r.Top + r.Height / 2));
  }
  QPoint knopf(const char* gruppe, int index) const;
  void klicken(QPoint wo);
  void tasten(const QStringList& tasten);
  QImage bild() const;
  bool lampen_zeigen(const lampen_reihe& lampen, const std::array<int, 4>& werte) const;
  void beenden_pruefen();

  std::unique_ptr<TForm1> vorlage_besitz;
  TForm1* vorlage = nullptr;
  std::optional<QProcess> programm;
  QString fenster;
};

void Programm::initTestCase() {
  darstellung_einrichten();
  vorlage_besitz = TForm::Create(vorlage);
  QVERIFY(QFile::exists(programm_pfad));
}

void Programm::init() {
  programm.emplace();
  // Arguments that Qt would act on if the program passed its command line to it: with
  // -platform offscreen no window would appear here, and with -reverse the scroll bar's arrow
  // buttons would swap sides, so the clicks of the input test would move the other way.
  programm->start(programm_pfad,
                  {"-platform", "offscreen", "-reverse", "-style", "fusion", "unbekannt"});
  QVERIFY(programm->waitForStarted());
  fenster = xdotool({"search", "--sync", "--onlyvisible", "--pid",
                     QString::number(programm->processId()), "--name", "^Form1$"});
  QVERIFY(!fenster.isEmpty());
  xdotool({"windowfocus", "--sync", fenster});
}

void Programm::cleanup() {
  if (programm && programm->state() != QProcess::NotRunning) {
    programm->kill();
    programm->waitForFinished();
  }
  programm.reset();
}

QPoint Programm::knopf(const char* gruppe, int index) const {
  const auto* radio = dynamic_cast<TWinControl*>(vorlage->FindControl(gruppe));
  const QWidget* item = qt_widget(radio)->findChildren<QRadioButton*>().at(index);
  return item->mapTo(qt_widget(vorlage), QPoint(8, item->height() / 2));
}

void Programm::klicken(QPoint wo) {
  xdotool({"mousemove", "--window", fenster, QString::number(wo.x()), QString::number(wo.y()),
           "click", "1"});
}

void Programm::tasten(const QStringList& tasten) {
  xdotool(QStringList{"key", "--delay", "5"} + tasten);
}

QImage Programm::bild() const {
  return QGuiApplication::primaryScreen()->grabWindow(fenster.toULongLong()).toImage();
}

bool Programm::lampen_zeigen(const lampen_reihe& lampen, const std::array<int, 4>& werte) const {
  const QImage aufnahme = bild();
  for (int p = 1; p <= bits_je_adresse; ++p) {
    const int wert = werte[static_cast<std::size_t>(block_von(p) - 1)];
    const bool eins = (wert >> (bits_je_block - zeichen_von(p))) & 1;
    const QColor farbe = aufnahme.pixelColor(mitte(static_cast<TShape*>(lampen[p])));
    if (farbe != (eins ? QColor(Qt::red) : QColor(Qt::white))) {
      return false;
    }
  }
  return true;
}

void Programm::beenden_pruefen() {
  QVERIFY(programm->waitForFinished(10000));
  QCOMPARE(programm->exitStatus(), QProcess::NormalExit);
  QCOMPARE(programm->exitCode(), 0);
}

void Programm::startet_mit_nullen_und_ignoriert_argumente() {
  QCOMPARE(xdotool({"getwindowname", fenster}), QString("Form1"));
  const QString geometrie = xdotool({"getwindowgeometry", fenster});
  QVERIFY2(geometrie.contains("Geometry: 769x587"), qPrintable(geometrie));
  QTRY_VERIFY_WITH_TIMEOUT(lampen_zeigen(ip_lampen, {}) && lampen_zeigen(maske_lampen, {}) &&
                               lampen_zeigen(und_lampen, {}),
                           geduld);
  x11_schliessen_lassen(static_cast<xcb_window_t>(fenster.toULongLong()));
  beenden_pruefen();
}

void Programm::adresse_und_maske_mit_tastatur_und_maus() {
  const QWidget* leiste = qt_widget(vorlage->ScrollBar1);
  const QPoint leiste_links = leiste->mapTo(qt_widget(vorlage), QPoint(0, leiste->height() / 2));
  const int leiste_rechts = leiste_links.x() + leiste->width();

  // By keyboard: 192 into block 1, then block 2 chosen by arrow key and set to 168.
  tasten({"End"});
  tasten(QStringList(63, "Left"));
  tasten({"Tab", "Tab", "Down", "shift+Tab", "shift+Tab", "End"});
  tasten(QStringList(87, "Left"));
  QTRY_VERIFY_WITH_TIMEOUT(lampen_zeigen(ip_lampen, {192, 168, 0, 0}), geduld);

  // By mouse: block 3 with one arrow click, block 4 with ten clicks into the trough.
  klicken(knopf("bloecke", 2));
  klicken({leiste_rechts - 8, leiste_links.y()});
  klicken(knopf("bloecke", 3));
  for (int i = 0; i < 10; ++i) {
    klicken({leiste_rechts - 40, leiste_links.y()});
  }
  QTRY_VERIFY_WITH_TIMEOUT(lampen_zeigen(ip_lampen, {192, 168, 1, 10}), geduld);

  // The mask by dragging the thumb to the right end in blocks 1 to 3.
  klicken(knopf("adressen", 1));
  for (int block = 0; block < 3; ++block) {
    klicken(knopf("bloecke", block));
    xdotool({"mousemove", "--window", fenster, QString::number(leiste_links.x() + 25),
             QString::number(leiste_links.y()), "mousedown", "1"});
    for (int x = leiste_links.x() + 40; x <= leiste_rechts + 20; x += 40) {
      xdotool({"mousemove", "--window", fenster, QString::number(x),
               QString::number(leiste_links.y())});
    }
    xdotool({"mouseup", "1"});
  }
  QTRY_VERIFY_WITH_TIMEOUT(lampen_zeigen(maske_lampen, {255, 255, 255, 0}), geduld);
  QVERIFY(lampen_zeigen(und_lampen, {192, 168, 1, 0}));
  QVERIFY(lampen_zeigen(ip_lampen, {192, 168, 1, 10}));
  bild().save(QDir::temp().filePath("subnetzmaske-e2e.png"));

  x11_schliessen_lassen(static_cast<xcb_window_t>(fenster.toULongLong()));
  beenden_pruefen();
}

void Programm::schliessen_knopf_beendet_mit_0() {
  klicken(mitte(qt_widget(vorlage->Button2)));
  beenden_pruefen();
}

int main(int argc, char** argv) {
  // The program under test comes as the last argument.
  if (argc < 2) {
    return 2;
  }
  programm_pfad = QString::fromLocal8Bit(argv[--argc]);
  QApplication app(argc, argv);
  Programm test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_programm.moc"
