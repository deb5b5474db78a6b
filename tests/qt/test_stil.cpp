// The program's look draws some of Qt's "Windows" style parts itself, for speed: the pixels must
// be the ones that style draws.
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <functional>
#include <memory>

#include "toolkit/qt/stil.h"

namespace {

using zeichnen = std::function<void(const QStyle&, QPainter&)>;

// A colour of its own for every role, so that a part drawn in the wrong one shows.
QPalette farben() {
  QPalette palette;
  int grau = 0x10;
  for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle, grau += 0x09) {
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(gruppe, QPalette::ColorRole(rolle),
                       QColor(grau, 0x80 + gruppe * 0x10, grau));
    }
  }
  return palette;
}

QImage malen(const QStyle& stil, QSize groesse, const zeichnen& was) {
  QImage bild(groesse, QImage::Format_RGB32);
  bild.fill(farben().window().color());
  QPainter maler(&bild);
  was(stil, maler);
  return bild;
}

// Where two pictures differ first, for the failure message.
QString erster_unterschied(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return QString("(%1, %2): %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 0, 16)
            .arg(b.pixel(x, y), 0, 16);
      }
    }
  }
  return {};
}

}  // namespace

class Stil : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { windows.reset(QStyleFactory::create("Windows")); }

  void wie_windows_data();
  void wie_windows();

 private:
  klassischer_stil eigener;
  std::unique_ptr<QStyle> windows;
};

void Stil::wie_windows_data() {
  QTest::addColumn<QSize>("groesse");
  QTest::addColumn<zeichnen>("was");

  const auto gruppe = [](QRect rahmen, QString titel) {
    return [=](const QStyle& stil, QPainter& maler) {
      QStyleOptionGroupBox option;
      option.palette = farben();
      option.rect = rahmen;
      option.text = titel;
      option.lineWidth = 1;
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      option.textAlignment = Qt::AlignLeft;
      option.state = QStyle::State_Enabled;
      stil.drawComplexControl(QStyle::CC_GroupBox, &option, &maler);
    };
  };
  QTest::newRow("panel with its title")
      << QSize(760, 140) << zeichnen(gruppe({8, 2, 731, 129}, "IP-Adresse"));
  QTest::newRow("no title") << QSize(40, 30) << zeichnen(gruppe({1, 1, 30, 20}, {}));
  QTest::newRow("smallest box") << QSize(10, 10) << zeichnen(gruppe({2, 2, 3, 3}, {}));

  const auto feld = [](QRect rahmen, bool an) {
    return [=](const QStyle& stil, QPainter& maler) {
      QStyleOptionFrame option;
      option.palette = farben();
      option.rect = rahmen;
      option.lineWidth = stil.pixelMetric(QStyle::PM_DefaultFrameWidth);
      option.state = QStyle::State_Sunken | (an ? QStyle::State_Enabled : QStyle::State_None);
      stil.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &maler);
    };
  };
  QTest::newRow("field") << QSize(60, 30) << zeichnen(feld({3, 4, 41, 21}, true));
  QTest::newRow("disabled field") << QSize(60, 30) << zeichnen(feld({3, 4, 41, 21}, false));
  QTest::newRow("narrow field") << QSize(12, 12) << zeichnen(feld({1, 1, 6, 6}, false));

  const auto kreis = [](QStyle::State zustand) {
    return [=](const QStyle& stil, QPainter& maler) {
      QStyleOptionButton option;
      option.palette = farben();
      option.rect = {2, 3, 13, 13};
      option.state = zustand;
      // The second circle of a look comes from the first.
      for (int i = 0; i < 2; ++i) {
        stil.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &maler);
        option.rect.translate(16, 0);
      }
    };
  };
  using S = QStyle;
  QTest::newRow("radio off") << QSize(40, 20) << zeichnen(kreis(S::State_Enabled | S::State_Off));
  QTest::newRow("radio on") << QSize(40, 20) << zeichnen(kreis(S::State_Enabled | S::State_On));
  QTest::newRow("radio pressed") << QSize(40, 20)
                                 << zeichnen(
                                        kreis(S::State_Enabled | S::State_On | S::State_Sunken));
  QTest::newRow("radio disabled") << QSize(40, 20) << zeichnen(kreis(S::State_On));
}

void Stil::wie_windows() {
  QFETCH(QSize, groesse);
  QFETCH(zeichnen, was);
  const QImage erwartet = malen(*windows, groesse, was);
  const QImage eigenes = malen(eigener, groesse, was);
  QVERIFY(erwartet != malen(*windows, groesse, [](const QStyle&, QPainter&) {}));
  QVERIFY2(eigenes == erwartet, qPrintable(erster_unterschied(eigenes, erwartet)));
}

QTEST_MAIN(Stil)
#include "test_stil.moc"
