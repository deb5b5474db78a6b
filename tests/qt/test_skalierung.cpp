// The window on a high-density screen: run with QT_SCALE_FACTOR set (1.5 and 2 in CTest).
// Everything scales as one, so nothing may be cut off or overlap, and the screenshot shows the
// markers where the layout puts them.
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <optional>

#include "fenster.h"
#include "toolkit/qt/darstellung.h"

namespace {

QRect als_qrect(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

}  // namespace

class Skalierung : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { darstellung_einrichten(); }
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
  QVERIFY(QTest::qWaitForWindowExposed(f->widget()));
  QCOMPARE(f->widget()->devicePixelRatio(), faktor);
  QCOMPARE(f->widget()->size(), QSize(769, 587));
  const QImage bild = f->widget()->grab().toImage();
  QCOMPARE(bild.size(), QSize(qRound(769 * faktor), qRound(587 * faktor)));
}

void Skalierung::texte_passen_und_ueberlappen_nicht() {
  // Boxes and radio groups: the title fits, and every control inside lies inside, the widgets
  // and the labels and markers the box draws.
  for (QGroupBox* box : f->widget()->findChildren<QGroupBox*>()) {
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 16,
             qPrintable(box->objectName()));
    for (const QWidget* kind : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(box->rect().contains(kind->geometry()), qPrintable(kind->objectName()));
    }
    const auto* control =
        dynamic_cast<TWinControl*>(f->form->FindControl(box->objectName().toStdString()));
    QVERIFY2(control, qPrintable(box->objectName()));
    const auto& kinder = control->Controls();
    for (std::size_t i = 0; i < kinder.size(); ++i) {
      QVERIFY2(box->rect().contains(als_qrect(kinder[i]->BoundsRect())),
               qPrintable(QString("%1 control %2").arg(box->objectName()).arg(i)));
    }
  }
  for (const ziffern_reihe* ziffern : {&ip_ziffern, &maske_ziffern, &und_ziffern}) {
    for (int p = 1; p < 32; ++p) {
      const QRect links = als_qrect(static_cast<TLabel*>((*ziffern)[p])->BoundsRect());
      const QRect rechts = als_qrect(static_cast<TLabel*>((*ziffern)[p + 1])->BoundsRect());
      QVERIFY2(!links.intersects(rechts), qPrintable(QString::number(p)));
    }
  }
  for (int i = 1; i <= 8; ++i) {
    const QRect text = als_qrect(static_cast<TLabel*>(ip_texte[i])->BoundsRect());
    const auto* feld = qt<QLineEdit>(dynamic_cast<TEdit*>(ip_felder[i]));
    QVERIFY2(!text.intersects(feld->geometry()), qPrintable(QString::number(i)));
    QVERIFY(feld->fontMetrics().horizontalAdvance("255") < feld->width() - 6);
  }
  for (const TRadioGroup* gruppe : {f->adressen, f->bloecke}) {
    for (int i = 0; i < static_cast<int>(gruppe->Items().size()); ++i) {
      const QRadioButton* item = knopf(gruppe, i);
      // The indicator and one line of text fit in the item's height, items do not overlap.
      const int indikator = item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
      QVERIFY(item->sizeHint().width() <= item->width());
      QVERIFY(std::max(indikator, item->fontMetrics().height()) <= item->height());
      if (i > 0) {
        QVERIFY(!knopf(gruppe, i - 1)->geometry().intersects(item->geometry()));
      }
    }
  }
  for (const TButton* button : {f->Button1, f->Button2}) {
    const auto* taste = qt<QPushButton>(button);
    QVERIFY(taste->fontMetrics().horizontalAdvance(taste->text()) < taste->width() - 8);
  }
}

void Skalierung::bild_zeigt_die_lampen_an_ihrem_platz() {
  f->ScrollBar1->SetPosition(0xA5);  // 10100101 in block 1 of the IP address
  const QImage bild = f->widget()->grab().toImage();
  const double faktor = bild.devicePixelRatio();
  for (int p = 1; p <= 8; ++p) {
    auto* lampe = static_cast<TShape*>(ip_lampen[p]);
    const QPoint mitte =
        qt_widget(lampe->Parent())->mapTo(f->widget(), als_qrect(lampe->BoundsRect()).center());
    const QColor farbe =
        bild.pixelColor(QPoint(qRound(mitte.x() * faktor), qRound(mitte.y() * faktor)));
    const bool eins = (0xA5 >> (8 - p)) & 1;
    QCOMPARE(farbe, eins ? QColor(Qt::red) : QColor(Qt::white));
  }
}

QTEST_MAIN(Skalierung)
#include "test_skalierung.moc"
