// The rules the control layer keeps itself, whatever the backend: written against toolkit/'s
// headers alone, so that they hold for every backend that links them.
#include <QTest>
#include <vector>

#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/plattform.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"

Q_DECLARE_METATYPE(TScrollBar::taste)
Q_DECLARE_METATYPE(std::vector<int>)

class Regeln : public QObject {
  Q_OBJECT

 private slots:
  void leiste_folgt_der_tastentabelle_data();
  void leiste_folgt_der_tastentabelle();
  void rad_behaelt_den_rest_data();
  void rad_behaelt_den_rest();
  void radiogruppe_waehlt_weiter_im_kreis_data();
  void radiogruppe_waehlt_weiter_im_kreis();
  void feld_hoehe_ist_zeilenhoehe_und_rahmen();
};

// From the middle of 0..10, and at each end, where a step further changes nothing.
void Regeln::leiste_folgt_der_tastentabelle_data() {
  using taste = TScrollBar::taste;
  QTest::addColumn<taste>("gedrueckt");
  QTest::addColumn<int>("von");
  QTest::addColumn<int>("nach");
  QTest::newRow("links") << taste::links << 5 << 4;
  QTest::newRow("hoch") << taste::hoch << 5 << 4;
  QTest::newRow("bild hoch") << taste::bild_hoch << 5 << 4;
  QTest::newRow("rechts") << taste::rechts << 5 << 6;
  QTest::newRow("runter") << taste::runter << 5 << 6;
  QTest::newRow("bild runter") << taste::bild_runter << 5 << 6;
  QTest::newRow("pos1") << taste::pos1 << 5 << 0;
  QTest::newRow("ende") << taste::ende << 5 << 10;
  QTest::newRow("links am anfang") << taste::links << 0 << 0;
  QTest::newRow("rechts am ende") << taste::rechts << 10 << 10;
}

void Regeln::leiste_folgt_der_tastentabelle() {
  QFETCH(TScrollBar::taste, gedrueckt);
  QFETCH(int, von);
  QFETCH(int, nach);
  TForm form;
  auto* leiste = new TScrollBar(&form);
  leiste->SetMax(10);
  leiste->SetPosition(von);
  int meldungen = 0;
  leiste->OnChange = [&](TObject*) { ++meldungen; };
  leiste->ausfuehren(TScrollBar::aktion_der_taste(gedrueckt));
  QCOMPARE(leiste->Position(), nach);
  QCOMPARE(meldungen, von == nach ? 0 : 1);
}

// Turns in 120ths of a notch, up positive; the positions after each turn, from 100.
void Regeln::rad_behaelt_den_rest_data() {
  QTest::addColumn<std::vector<int>>("drehungen");
  QTest::addColumn<std::vector<int>>("positionen");
  QTest::newRow("eine raste hoch") << std::vector{120} << std::vector{99};
  QTest::newRow("eine raste runter") << std::vector{-120} << std::vector{101};
  QTest::newRow("zwei rasten auf einmal") << std::vector{240} << std::vector{98};
  QTest::newRow("halbe rasten summieren sich")
      << std::vector{60, 60, 60} << std::vector{100, 99, 99};
  QTest::newRow("zurueck hebt auf") << std::vector{90, -90, 90} << std::vector{100, 100, 100};
  QTest::newRow("gegenrichtung beginnt neu") << std::vector{30, -120} << std::vector{100, 101};
  QTest::newRow("kurze raste nach rest der anderen richtung")
      << std::vector{-90, 64, 64} << std::vector{100, 100, 99};
  QTest::newRow("rest bleibt nach einem schritt") << std::vector{150, 90} << std::vector{99, 98};
}

void Regeln::rad_behaelt_den_rest() {
  QFETCH(std::vector<int>, drehungen);
  QFETCH(std::vector<int>, positionen);
  TForm form;
  auto* leiste = new TScrollBar(&form);
  leiste->SetMax(255);
  leiste->SetPosition(100);
  std::vector<int> nach_drehung;
  for (const int drehung : drehungen) {
    leiste->rad_gedreht(drehung);
    nach_drehung.push_back(leiste->Position());
  }
  QCOMPARE(nach_drehung, positionen);
}

void Regeln::radiogruppe_waehlt_weiter_im_kreis_data() {
  QTest::addColumn<int>("gewaehlt");
  QTest::addColumn<int>("schritt");
  QTest::addColumn<int>("neu");
  QTest::newRow("keins gewaehlt, weiter") << -1 << 1 << 1;
  QTest::newRow("keins gewaehlt, zurueck") << -1 << -1 << 2;
  QTest::newRow("erstes, zurueck") << 0 << -1 << 2;
  QTest::newRow("letztes, weiter") << 2 << 1 << 0;
  QTest::newRow("mittleres, zurueck") << 1 << -1 << 0;
}

void Regeln::radiogruppe_waehlt_weiter_im_kreis() {
  QFETCH(int, gewaehlt);
  QFETCH(int, schritt);
  QFETCH(int, neu);
  TForm form;
  auto* gruppe = new TRadioGroup(&form);
  gruppe->SetItems({"a", "b", "c"});
  gruppe->SetItemIndex(gewaehlt);
  std::vector<int> beim_melden;
  gruppe->OnClick = [&](TObject*) { beim_melden.push_back(gruppe->ItemIndex()); };
  QCOMPARE(gruppe->weiter_waehlen(schritt), neu);
  QCOMPARE(gruppe->ItemIndex(), neu);
  QCOMPARE(beim_melden, std::vector{neu});
}

void Regeln::feld_hoehe_ist_zeilenhoehe_und_rahmen() {
  TForm form;
  auto* feld = new TEdit(&form);
  QCOMPARE(feld->Height(), plattform::zeilen_hoehe(feld->Font()) + 8);
  TFont gross = feld->Font();
  gross.Size = 22;
  feld->SetFont(gross);
  QCOMPARE(feld->Height(), plattform::zeilen_hoehe(gross) + 8);
  QVERIFY(plattform::zeilen_hoehe(gross) > plattform::zeilen_hoehe(TFont{}));
}

QTEST_MAIN(Regeln)
#include "test_regeln.moc"
