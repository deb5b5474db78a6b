#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "toolkit/edit.h"
#include "toolkit/groupbox.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"

// The control layer's own promises, each on a control of its own.
class Steuerelemente : public QObject {
  Q_OBJECT

 private slots:
  void leiste_schreibt_begrenzt_und_meldet_nur_aenderungen();
  void radiogruppe_meldet_nur_einen_wechsel();
  void radiogruppe_laedt_ohne_ereignis();
  void gruppe_malt_wie_der_stil_data();
  void gruppe_malt_wie_der_stil();
  void lampe_malt_abgerundetes_quadrat();
  void lampe_malt_nur_bei_neuer_farbe_neu();
  void beschriftung_passt_sich_dem_text_an();
  void feld_hoehe_folgt_der_schrift();
};

void Steuerelemente::leiste_schreibt_begrenzt_und_meldet_nur_aenderungen() {
  TScrollBar leiste;
  leiste.setMaximum(255);
  QSignalSpy meldungen(&leiste, &TScrollBar::OnChange);
  QList<int> beim_melden;
  connect(&leiste, &TScrollBar::OnChange, this, [&] { beim_melden << leiste.Position(); });

  leiste.SetPosition(300);
  leiste.SetPosition(255);
  leiste.SetPosition(-4);
  leiste.SetPosition(0);
  leiste.SetPosition(17);

  // Clamped, raised before the write returns with the new position in place, once a change.
  QCOMPARE(beim_melden, QList<int>({255, 0, 17}));
  QCOMPARE(meldungen.size(), 3);
  QCOMPARE(meldungen.first().first().value<QObject*>(), &leiste);
}

void Steuerelemente::radiogruppe_meldet_nur_einen_wechsel() {
  TRadioGroup gruppe;
  gruppe.SetItems({"a", "b", "c"});
  gruppe.SetItemIndex(0);
  QList<int> beim_melden;
  connect(&gruppe, &TRadioGroup::OnClick, this, [&] { beim_melden << gruppe.ItemIndex(); });

  gruppe.SetItemIndex(2);
  gruppe.SetItemIndex(2);
  gruppe.Knopf(1)->click();
  gruppe.Knopf(1)->click();

  QCOMPARE(beim_melden, QList<int>({2, 1}));
  QVERIFY(gruppe.Knopf(1)->isChecked());
  QVERIFY(!gruppe.Knopf(2)->isChecked() && !gruppe.Knopf(0)->isChecked());
}

// A form description may give ItemIndex before Items; neither raises OnClick.
void Steuerelemente::radiogruppe_laedt_ohne_ereignis() {
  TRadioGroup gruppe;
  QSignalSpy meldungen(&gruppe, &TRadioGroup::OnClick);
  gruppe.setProperty("ItemIndex", 1);
  gruppe.setProperty("Items", QStringList{"x", "y"});
  QCOMPARE(gruppe.ItemIndex(), 1);
  QVERIFY(gruppe.Knopf(1)->isChecked());
  QCOMPARE(meldungen.size(), 0);
}

void Steuerelemente::gruppe_malt_wie_der_stil_data() {
  QTest::addColumn<QString>("titel");
  QTest::addColumn<int>("punkte");
  QTest::newRow("short title") << "IP-Adresse" << 8;
  QTest::newRow("long title") << "Ergebnis der logischen UND's" << 8;
  QTest::newRow("large font") << "Blöcke" << 20;
}

namespace {

// The largest difference of any colour channel between two pictures of the same size; alpha
// blending of a copied picture may round antialiased edges by one step.
int groesste_abweichung(const QPixmap& a, const QPixmap& b) {
  const QImage links = a.toImage();
  const QImage rechts = b.toImage();
  if (links.size() != rechts.size()) {
    return 256;
  }
  int groesste = 0;
  for (int y = 0; y < links.height(); ++y) {
    for (int x = 0; x < links.width(); ++x) {
      const QRgb l = links.pixel(x, y);
      const QRgb r = rechts.pixel(x, y);
      groesste = std::max({groesste, std::abs(qRed(l) - qRed(r)), std::abs(qGreen(l) - qGreen(r)),
                           std::abs(qBlue(l) - qBlue(r))});
    }
  }
  return groesste;
}

}  // namespace

// The copied picture is the style's own: pixel for pixel what a plain group box shows, also
// after the title changes.
void Steuerelemente::gruppe_malt_wie_der_stil() {
  QFETCH(QString, titel);
  QFETCH(int, punkte);
  QWidget fenster;
  TGroupBox gepuffert(&fenster);
  QGroupBox direkt(&fenster);
  for (QGroupBox* box : {static_cast<QGroupBox*>(&gepuffert), &direkt}) {
    QFont schrift("MS Sans Serif");
    schrift.setPointSize(punkte);
    box->setFont(schrift);
    box->setGeometry(0, 0, 300, 90);
    box->setTitle("vorher");
  }
  QVERIFY(groesste_abweichung(gepuffert.grab(), direkt.grab()) <= 1);
  gepuffert.setTitle(titel);
  direkt.setTitle(titel);
  QVERIFY(groesste_abweichung(gepuffert.grab(), direkt.grab()) <= 1);
  const QRect teil(10, 30, 40, 20);
  QVERIFY(groesste_abweichung(gepuffert.grab(teil), direkt.grab(teil)) <= 1);
}

void Steuerelemente::lampe_malt_abgerundetes_quadrat() {
  QWidget box;
  TShape lampe(&box);
  lampe.setGeometry(4, 4, 15, 15);
  lampe.SetShape(stRoundRect);
  QCOMPARE(lampe.BrushColor(), clWhite);
  lampe.SetBrushColor(clRed);
  QCOMPARE(lampe.BrushColor(), clRed);
  const QImage bild = lampe.grab().toImage();
  QCOMPARE(bild.pixelColor(7, 7), QColor(255, 0, 0));
  QCOMPARE(bild.pixelColor(7, 0), QColor(Qt::black));
  QCOMPARE(bild.pixelColor(14, 7), QColor(Qt::black));
  QCOMPARE(bild.pixelColor(7, 14), QColor(Qt::black));
  // The corners are cut: the outline bends away from the corner pixel.
  QVERIFY(bild.pixelColor(0, 0) != QColor(Qt::black));
  QCOMPARE(bild.pixelColor(1, 0), QColor(Qt::black));
  QCOMPARE(bild.pixelColor(1, 1), QColor(255, 0, 0));
  QVERIFY(bild.pixelColor(14, 14) != QColor(Qt::black));
  QCOMPARE(als_qcolor(0x00FF0000), QColor(0, 0, 255));
}

void Steuerelemente::lampe_malt_nur_bei_neuer_farbe_neu() {
  class zaehl_lampe : public TShape {
   public:
    int gemalt = 0;

   protected:
    void paintEvent(QPaintEvent* event) override {
      ++gemalt;
      TShape::paintEvent(event);
    }
  } lampe;
  lampe.resize(15, 15);
  lampe.show();
  QVERIFY(QTest::qWaitForWindowExposed(&lampe));
  QTRY_VERIFY(lampe.gemalt > 0);
  const int vorher = lampe.gemalt;
  lampe.SetBrushColor(clWhite);
  QTest::qWait(50);
  QCOMPARE(lampe.gemalt, vorher);
  lampe.SetBrushColor(clRed);
  QTRY_COMPARE(lampe.gemalt, vorher + 1);
}

void Steuerelemente::beschriftung_passt_sich_dem_text_an() {
  TLabel text;
  text.resize(15, 32);
  text.SetCaption("0");
  QCOMPARE(text.Caption(), std::string("0"));
  QCOMPARE(text.size(), text.sizeHint());
  const int schmal = text.width();
  text.SetCaption("1. Block Hexadezimal:");
  QVERIFY(text.width() > schmal);
  QFont gross = text.font();
  gross.setPointSize(20);
  text.setFont(gross);
  QCOMPARE(text.size(), text.sizeHint());
  QCOMPARE(text.text(), QString("1. Block Hexadezimal:"));
}

void Steuerelemente::feld_hoehe_folgt_der_schrift() {
  TEdit feld;
  QFont schrift = feld.font();
  schrift.setPixelSize(13);
  feld.setFont(schrift);
  QCOMPARE(feld.height(), feld.fontMetrics().height() + 8);
  schrift.setPixelSize(30);
  feld.setFont(schrift);
  QCOMPARE(feld.height(), feld.fontMetrics().height() + 8);
  feld.SetText("C0");
  QCOMPARE(feld.text(), QString("C0"));
}

QTEST_MAIN(Steuerelemente)
#include "test_steuerelemente.moc"
