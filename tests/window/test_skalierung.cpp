// The window on a high-density screen: run with QT_SCALE_FACTOR set (1.5 and 2 in CTest).
// Everything scales as one, so nothing may be cut off or overlap, and the screenshot shows the
// markers where the layout puts them.
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <optional>

#include "fenster.h"
#include "toolkit/application.h"

class Skalierung : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TApplication::darstellung_einrichten(); }
  void init() { f.emplace(); }
  void cleanup() { f.reset(); }

  void fenster_ist_skaliert();
  void texte_passen_und_ueberlappen_nicht();
  void bild_zeigt_die_lampen_an_ihrem_platz();

 private:
  std::optional<fenster> f;
};

void Skalierung::fenster_ist_skaliert() {
  const double faktor = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
  QVERIFY(QTest::qWaitForWindowExposed(f->form.get()));
  QCOMPARE(f->form->devicePixelRatio(), faktor);
  QCOMPARE(f->form->size(), QSize(769, 587));
  const QImage bild = f->form->grab().toImage();
  QCOMPARE(bild.size(), QSize(qRound(769 * faktor), qRound(587 * faktor)));
}

void Skalierung::texte_passen_und_ueberlappen_nicht() {
  for (QGroupBox* box : f->form->findChildren<QGroupBox*>()) {
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 16,
             qPrintable(box->objectName()));
    for (const QWidget* kind : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(box->rect().contains(kind->geometry()), qPrintable(kind->objectName()));
    }
  }
  for (const ziffern_reihe* ziffern : {&ip_ziffern, &maske_ziffern, &und_ziffern}) {
    for (int p = 1; p < 32; ++p) {
      const QRect links = static_cast<TLabel*>((*ziffern)[p])->geometry();
      const QRect rechts = static_cast<TLabel*>((*ziffern)[p + 1])->geometry();
      QVERIFY2(!links.intersects(rechts), qPrintable(QString::number(p)));
    }
  }
  for (int i = 1; i <= 8; ++i) {
    const QRect text = static_cast<TLabel*>(ip_texte[i])->geometry();
    const auto* feld = dynamic_cast<QLineEdit*>(ip_felder[i]);
    QVERIFY2(!text.intersects(feld->geometry()), qPrintable(QString::number(i)));
    QVERIFY(feld->fontMetrics().horizontalAdvance("255") < feld->width() - 6);
  }
  for (const TRadioGroup* gruppe : {f->adressen, f->bloecke}) {
    for (int i = 0; i < gruppe->Items().size(); ++i) {
      const QRadioButton* knopf = gruppe->Knopf(i);
      // The indicator and one line of text fit in the item's height, items do not overlap.
      const int indikator = knopf->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
      QVERIFY(knopf->sizeHint().width() <= knopf->width());
      QVERIFY(std::max(indikator, knopf->fontMetrics().height()) <= knopf->height());
      if (i > 0) {
        QVERIFY(!gruppe->Knopf(i - 1)->geometry().intersects(knopf->geometry()));
      }
    }
  }
  for (const QPushButton* knopf : {f->Button1, f->Button2}) {
    QVERIFY(knopf->fontMetrics().horizontalAdvance(knopf->text()) < knopf->width() - 8);
  }
}

void Skalierung::bild_zeigt_die_lampen_an_ihrem_platz() {
  f->ScrollBar1->SetPosition(0xA5);  // 10100101 in block 1 of the IP address
  const QImage bild = f->form->grab().toImage();
  const double faktor = bild.devicePixelRatio();
  for (int p = 1; p <= 8; ++p) {
    auto* lampe = static_cast<TShape*>(ip_lampen[p]);
    const QPoint mitte = lampe->mapTo(f->form.get(), lampe->rect().center());
    const QColor farbe =
        bild.pixelColor(QPoint(qRound(mitte.x() * faktor), qRound(mitte.y() * faktor)));
    const bool eins = (0xA5 >> (8 - p)) & 1;
    QCOMPARE(farbe, eins ? QColor(Qt::red) : QColor(Qt::white));
  }
}

QTEST_MAIN(Skalierung)
#include "test_skalierung.moc"
