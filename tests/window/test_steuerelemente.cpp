#include <QImage>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/edit.h"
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
