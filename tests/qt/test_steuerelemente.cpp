#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "fenster.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/label.h"
#include "toolkit/qt/malen.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"

namespace {

// The size Qt's own plain-text label gives the label's text in the font it is painted in.
QSize text_groesse(const TLabel& text) {
  QLabel messer;
  messer.setTextFormat(Qt::PlainText);
  messer.setFont(qt_schrift(text.Font()));
  messer.setText(QString::fromStdString(text.Caption()));
  return messer.sizeHint();
}

// Records the areas a widget paints.
class maler_zeuge final : public QObject {
 public:
  explicit maler_zeuge(QWidget* widget) { widget->installEventFilter(this); }

  QList<QRect> gemalt;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      gemalt << static_cast<QPaintEvent*>(event)->rect();
    }
    return QObject::eventFilter(watched, event);
  }
};

// A marker in a group box as the window has them, the box shown.
struct lampen_box {
  TForm form;
  TGroupBox* box = new TGroupBox(&form);
  TShape* lampe = new TShape(box);

  lampen_box() {
    form.SetBounds(0, 0, 60, 60);
    box->SetBounds(4, 4, 50, 50);
    lampe->SetBounds(12, 16, 15, 15);
    lampe->SetShape(stRoundRect);
  }
  QRect rechteck() const { return {lampe->Left(), lampe->Top(), lampe->Width(), lampe->Height()}; }
};

}  // namespace

// The control layer's own promises, each on a control of its own.
class Steuerelemente : public QObject {
  Q_OBJECT

 private slots:
  void leiste_zeigt_die_begrenzte_position();
  void radiogruppe_zeigt_die_wahl_und_nimmt_klicks();
  void lampe_malt_abgerundetes_quadrat();
  void lampe_malt_nur_bei_neuer_farbe_neu();
  void beschriftung_passt_sich_dem_text_an();
  void feld_hoehe_folgt_der_schrift();
  void schrift_nimmt_die_flaeche_die_es_gibt_data();
  void schrift_nimmt_die_flaeche_die_es_gibt();
};

// The shared layer's rules hold on the null backend (tests/toolkit); here Qt's widgets show
// what it decided, and a click on a radio item is a choice.
void Steuerelemente::leiste_zeigt_die_begrenzte_position() {
  TForm form;
  auto* leiste = new TScrollBar(&form);
  leiste->SetMax(255);
  leiste->SetPosition(300);
  QCOMPARE(qt<QScrollBar>(leiste)->maximum(), 255);
  QCOMPARE(qt<QScrollBar>(leiste)->value(), 255);
  leiste->SetPosition(17);
  QCOMPARE(qt<QScrollBar>(leiste)->value(), 17);
}

void Steuerelemente::radiogruppe_zeigt_die_wahl_und_nimmt_klicks() {
  TForm form;
  auto* gruppe = new TRadioGroup(&form);
  gruppe->SetItemIndex(1);
  gruppe->SetItems({"a", "b", "c"});
  QVERIFY(knopf(gruppe, 1)->isChecked());
  QVERIFY(!knopf(gruppe, 0)->isChecked() && !knopf(gruppe, 2)->isChecked());
  QList<int> beim_melden;
  gruppe->OnClick = [&](TObject*) { beim_melden << gruppe->ItemIndex(); };
  gruppe->SetItemIndex(2);
  knopf(gruppe, 0)->click();
  knopf(gruppe, 0)->click();
  QCOMPARE(beim_melden, QList<int>({2, 0}));
  QVERIFY(knopf(gruppe, 0)->isChecked());
  QVERIFY(!knopf(gruppe, 1)->isChecked() && !knopf(gruppe, 2)->isChecked());
}

// The box paints the marker at its place: the grab of that place is the marker.
void Steuerelemente::lampe_malt_abgerundetes_quadrat() {
  lampen_box l;
  QCOMPARE(l.lampe->BrushColor(), clWhite);
  l.lampe->SetBrushColor(clRed);
  QCOMPARE(l.lampe->BrushColor(), clRed);
  const QImage bild = qt_widget(l.box)->grab(l.rechteck()).toImage();
  QCOMPARE(bild.size(), QSize(15, 15));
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

// Writing the colour it has schedules no repaint; a new colour repaints the marker's place
// in its box, and only that.
void Steuerelemente::lampe_malt_nur_bei_neuer_farbe_neu() {
  lampen_box l;
  maler_zeuge zeuge(qt_widget(l.box));
  l.form.Show();
  QVERIFY(QTest::qWaitForWindowExposed(qt_widget(&l.form)));
  QTRY_VERIFY(!zeuge.gemalt.isEmpty());
  QTest::qWait(50);
  zeuge.gemalt.clear();
  l.lampe->SetBrushColor(clWhite);
  QTest::qWait(50);
  QCOMPARE(zeuge.gemalt, QList<QRect>());
  l.lampe->SetBrushColor(clRed);
  QTRY_COMPARE(zeuge.gemalt, QList<QRect>({l.rechteck()}));
  const QImage bild = qt_widget(l.box)->grab().toImage();
  QCOMPARE(bild.pixelColor(l.rechteck().center()), QColor(255, 0, 0));
}

void Steuerelemente::beschriftung_passt_sich_dem_text_an() {
  TForm form;
  auto* box = new TGroupBox(&form);
  box->SetBounds(0, 0, 400, 100);
  auto* text = new TLabel(box);
  text->SetBounds(8, 16, 15, 32);
  text->SetCaption("0");
  QCOMPARE(QString::fromStdString(text->Caption()), QString("0"));
  QCOMPARE(QSize(text->Width(), text->Height()), text_groesse(*text));
  const int schmal = text->Width();
  text->SetCaption("1. Block Hexadezimal:");
  QVERIFY(text->Width() > schmal);
  TFont gross = text->Font();
  gross.Size = 20;
  text->SetFont(gross);
  QCOMPARE(QSize(text->Width(), text->Height()), text_groesse(*text));
  QCOMPARE(QPoint(text->Left(), text->Top()), QPoint(8, 16));
  QCOMPARE(QString::fromStdString(text->Caption()), QString("1. Block Hexadezimal:"));
  // The box paints the text in black inside the label's place, and nothing of it beside.
  const QImage bild = qt_widget(box)->grab().toImage();
  const QRect platz(text->Left(), text->Top(), text->Width(), text->Height());
  int schwarz_innen = 0;
  int schwarz_rechts = 0;
  for (int y = platz.top(); y <= platz.bottom(); ++y) {
    for (int x = platz.left(); x < bild.width() - 8; ++x) {
      if (bild.pixelColor(x, y) == QColor(Qt::black)) {
        ++(platz.contains(x, y) ? schwarz_innen : schwarz_rechts);
      }
    }
  }
  QVERIFY(schwarz_innen > 0);
  QCOMPARE(schwarz_rechts, 0);
}

void Steuerelemente::feld_hoehe_folgt_der_schrift() {
  TForm form;
  auto* feld = new TEdit(&form);
  auto* zeile = qt<QLineEdit>(feld);
  QCOMPARE(feld->Height(), zeile->fontMetrics().height() + 8);
  for (const int punkte : {10, 22}) {
    TFont schrift = feld->Font();
    schrift.Size = punkte;
    feld->SetFont(schrift);
    QCOMPARE(zeile->font().pointSize(), punkte);
    QCOMPARE(feld->Height(), zeile->fontMetrics().height() + 8);
    QCOMPARE(zeile->height(), feld->Height());
  }
  feld->SetText("C0");
  QCOMPARE(QString::fromStdString(feld->Text()), QString("C0"));
  QCOMPARE(zeile->text(), QString("C0"));
}

// A font is asked of Qt by a face the system has: its own, else the first of its substitutes
// the system has, spelt as the system spells it; a name with neither is passed on as it is.
void Steuerelemente::schrift_nimmt_die_flaeche_die_es_gibt_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("ersatz");
  QTest::addColumn<QString>("gefragt");
  QTest::newRow("its own") << "Liberation Serif" << QStringList{"Liberation Sans"}
                           << "Liberation Serif";
  QTest::newRow("spelt otherwise") << "liberation MONO" << QStringList{} << "Liberation Mono";
  QTest::newRow("a substitute") << "Fehlende Schrift A" << QStringList{"Keine", "Liberation Serif"}
                                << "Liberation Serif";
  QTest::newRow("none at all") << "Fehlende Schrift B" << QStringList{"Keine"}
                               << "Fehlende Schrift B";
}

void Steuerelemente::schrift_nimmt_die_flaeche_die_es_gibt() {
  QFETCH(QString, name);
  QFETCH(QStringList, ersatz);
  QFETCH(QString, gefragt);
  QFont::insertSubstitutions(name, ersatz);
  const QFont schrift = qt_schrift(TFont{name.toStdString(), 9, false});
  QCOMPARE(schrift.family(), gefragt);
  QCOMPARE(schrift.pointSize(), 9);
}

QTEST_MAIN(Steuerelemente)
#include "test_steuerelemente.moc"
