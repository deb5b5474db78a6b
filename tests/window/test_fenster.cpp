#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <optional>

#include "fenster.h"
#include "toolkit/application.h"
#include "toolkit/edit.h"

class Fenster : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TApplication::darstellung_einrichten(); }
  void init() { f.emplace(); }
  void cleanup() { f.reset(); }

  void feste_steuerelemente_data();
  void feste_steuerelemente();
  void fenster_hat_titel_groesse_und_symbol();
  void radiogruppen_und_bildlaufleiste();
  void bitspalten_an_den_blockgrenzen_data();
  void bitspalten_an_den_blockgrenzen();
  void anzeige_steuerelemente_liegen_in_ihren_spalten();
  void schriften();
  void startanzeige_ist_alles_null();
  void fokus_beginnt_auf_der_leiste_und_tab_laeuft_im_kreis();
  void tab_erreicht_nur_das_gewaehlte_element();
  void felder_nehmen_keinen_fokus_und_keine_eingabe();
  void groessenaenderung_verschiebt_nichts();
  void bildschirmleser_lesen_namen_und_werte();
  void bildschirmleser_hoeren_an_der_leiste_die_wahl_und_die_adressen();

 private:
  std::optional<fenster> f;
};

void Fenster::feste_steuerelemente_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("eltern");
  QTest::addColumn<QRect>("rechteck");
  QTest::addColumn<QString>("beschriftung");
  QTest::newRow("ausgabe") << "ausgabe"
                           << "Form1" << QRect(8, 8, 753, 433) << "Ausgabeseite";
  QTest::newRow("ip_adresse") << "ip_adresse"
                              << "ausgabe" << QRect(8, 16, 731, 129) << "IP-Adresse";
  QTest::newRow("subnetzmaske") << "subnetzmaske"
                                << "ausgabe" << QRect(8, 152, 731, 129) << "Subnetzmaske";
  QTest::newRow("und_ergebnis") << "und_ergebnis"
                                << "ausgabe" << QRect(8, 288, 731, 129)
                                << "Ergebnis der logischen UND's";
  QTest::newRow("GroupBox1") << "GroupBox1"
                             << "Form1" << QRect(8, 448, 753, 129) << "Eingabeseite";
  QTest::newRow("ScrollBar1") << "ScrollBar1"
                              << "GroupBox1" << QRect(304, 16, 442, 17) << "";
  QTest::newRow("adressen") << "adressen"
                            << "GroupBox1" << QRect(304, 40, 217, 81) << "IP-Adresse";
  QTest::newRow("bloecke") << "bloecke"
                           << "GroupBox1" << QRect(528, 40, 217, 81) << "Blöcke";
  QTest::newRow("Button1") << "Button1"
                           << "GroupBox1" << QRect(223, 16, 75, 25) << "Reset";
  QTest::newRow("Button2") << "Button2"
                           << "GroupBox1" << QRect(223, 47, 75, 25) << "schließen";
}

void Fenster::feste_steuerelemente() {
  QFETCH(QString, name);
  QFETCH(QString, eltern);
  QFETCH(QRect, rechteck);
  QFETCH(QString, beschriftung);
  auto* teil = f->teil<QWidget>(name.toLatin1().constData());
  QVERIFY(teil);
  QCOMPARE(teil->parentWidget()->objectName(), eltern);
  QCOMPARE(teil->geometry(), rechteck);
  if (auto* box = qobject_cast<QGroupBox*>(teil)) {
    QCOMPARE(box->title(), beschriftung);
  } else if (auto* knopf = qobject_cast<QPushButton*>(teil)) {
    QCOMPARE(knopf->text(), beschriftung);
    QVERIFY(!knopf->isDefault() && !knopf->autoDefault());
  }
}

void Fenster::fenster_hat_titel_groesse_und_symbol() {
  QCOMPARE(f->form->windowTitle(), QString("Form1"));
  QCOMPARE(f->form->size(), QSize(769, 587));
  const QIcon symbol = f->form->windowIcon();
  QVERIFY(!symbol.isNull());
  QCOMPARE(symbol.availableSizes(), QList<QSize>({QSize(32, 32)}));
}

void Fenster::radiogruppen_und_bildlaufleiste() {
  QCOMPARE(f->adressen->Items(), QStringList({" IP-Adresse", "Subnetzmaske"}));
  QCOMPARE(f->bloecke->Items(), QStringList({"1. Block", "2. Block", "3. Block", "4. Block"}));
  QCOMPARE(f->adressen->ItemIndex(), 0);
  QCOMPARE(f->bloecke->ItemIndex(), 0);
  QVERIFY(f->adressen->Knopf(0)->isChecked());
  // One column: every item below the one before it, all inside the group.
  for (int i = 1; i < 4; ++i) {
    const QRect oben = f->bloecke->Knopf(i - 1)->geometry();
    const QRect unten = f->bloecke->Knopf(i)->geometry();
    QCOMPARE(unten.left(), oben.left());
    QVERIFY(unten.top() >= oben.bottom());
    QVERIFY(f->bloecke->rect().contains(unten));
  }
  QCOMPARE(f->ScrollBar1->orientation(), Qt::Horizontal);
  QCOMPARE(f->ScrollBar1->minimum(), 0);
  QCOMPARE(f->ScrollBar1->maximum(), 255);
  QCOMPARE(f->ScrollBar1->singleStep(), 1);
  QCOMPARE(f->ScrollBar1->pageStep(), 1);
  QCOMPARE(f->ScrollBar1->Position(), 0);
}

void Fenster::bitspalten_an_den_blockgrenzen_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("links");
  const std::pair<int, int> spalten[] = {{1, 8},    {2, 28},   {8, 148},  {9, 193},  {16, 333},
                                         {17, 378}, {24, 518}, {25, 563}, {31, 683}, {32, 703}};
  for (const auto& [position, links] : spalten) {
    QTest::addRow("bit %d", position) << position << links;
  }
}

void Fenster::bitspalten_an_den_blockgrenzen() {
  QFETCH(int, position);
  QFETCH(int, links);
  for (const ziffern_reihe* ziffern : {&ip_ziffern, &maske_ziffern, &und_ziffern}) {
    QCOMPARE(static_cast<TLabel*>((*ziffern)[position])->x(), links);
  }
  for (const lampen_reihe* lampen : {&ip_lampen, &maske_lampen, &und_lampen}) {
    QCOMPARE(static_cast<TShape*>((*lampen)[position])->x(), links);
  }
}

void Fenster::anzeige_steuerelemente_liegen_in_ihren_spalten() {
  struct panel {
    const char* box;
    ziffern_reihe& ziffern;
    lampen_reihe& lampen;
    texte_reihe& texte;
    felder_reihe& felder;
  };
  const panel panels[] = {
      {"ip_adresse", ip_ziffern, ip_lampen, ip_texte, ip_felder},
      {"subnetzmaske", maske_ziffern, maske_lampen, maske_texte, maske_felder},
      {"und_ergebnis", und_ziffern, und_lampen, und_texte, und_felder},
  };
  const QStringList beschriftungen = {
      "1. Block Dezimal:",     "2. Block Dezimal:",     "3. Block Dezimal:",
      "4. Block Dezimal:",     "1. Block Hexadezimal:", "2. Block Hexadezimal:",
      "3. Block Hexadezimal:", "4. Block Hexadezimal:"};
  for (const panel& p : panels) {
    auto* box = f->teil<QGroupBox>(p.box);
    QCOMPARE(box->findChildren<TLabel*>().size(), 40);
    for (int bit = 1; bit <= 32; ++bit) {
      auto* ziffer = static_cast<TLabel*>(p.ziffern[bit]);
      auto* lampe = static_cast<TShape*>(p.lampen[bit]);
      QCOMPARE(ziffer->parentWidget(), box);
      QCOMPARE(lampe->parentWidget(), box);
      QCOMPARE(ziffer->y(), 16);
      QCOMPARE(lampe->geometry(), QRect(ziffer->x(), 56, 15, 15));
      QVERIFY(box->rect().contains(lampe->geometry()));
    }
    for (int i = 1; i <= 8; ++i) {
      auto* text = static_cast<TLabel*>(p.texte[i]);
      auto* feld = dynamic_cast<TEdit*>(p.felder[i]);
      const int block = (i - 1) % 4;
      const int oben = i <= 4 ? 79 : 101;
      QCOMPARE(text->parentWidget(), box);
      QCOMPARE(feld->parentWidget(), box);
      QCOMPARE(text->text(), beschriftungen[i - 1]);
      QCOMPARE(text->pos(), QPoint(8 + 185 * block, oben));
      QCOMPARE(text->x(), static_cast<TLabel*>(p.ziffern[8 * block + 1])->x());
      QCOMPARE(feld->geometry().topLeft(), QPoint(120 + 185 * block, oben));
      QCOMPARE(feld->width(), 45);
      QCOMPARE(feld->height(), feld->fontMetrics().height() + 8);
      QVERIFY(box->rect().contains(feld->geometry()));
      // Labels take the size of their text.
      QCOMPARE(text->size(), text->sizeHint());
    }
  }
}

void Fenster::schriften() {
  auto* ziffer = static_cast<TLabel*>(ip_ziffern[1]);
  const QFontInfo ziffer_schrift(ziffer->font());
  QCOMPARE(ziffer->font().family(), QString("Arial"));
  QVERIFY2(ziffer_schrift.family() == "Arial" || ziffer_schrift.family() == "Liberation Sans",
           qPrintable(ziffer_schrift.family()));
  QVERIFY(ziffer_schrift.bold());
  QCOMPARE(ziffer_schrift.pixelSize(), 27);
  QCOMPARE(ziffer->size(), ziffer->sizeHint());

  auto* text = static_cast<TLabel*>(und_texte[8]);
  QCOMPARE(text->font().family(), QString("Arial"));
  QVERIFY(!QFontInfo(text->font()).bold());
  QCOMPARE(text->font().pointSize(), 8);

  auto* feld = dynamic_cast<TEdit*>(maske_felder[3]);
  QCOMPARE(feld->font().family(), QString("MS Sans Serif"));
  QVERIFY(QFontInfo(feld->font()).bold());
  QCOMPARE(feld->font().pointSize(), 8);

  // The window's font, and the faces that stand in for the named ones.
  QCOMPARE(f->form->font().family(), QString("MS Sans Serif"));
  QCOMPARE(f->Button1->font().pointSize(), 8);
  QVERIFY(QFontInfo(f->form->font()).family() != "DejaVu Sans");
}

void Fenster::startanzeige_ist_alles_null() {
  anzeige_pruefen({0, 0, 0, 0}, {0, 0, 0, 0});
  QCOMPARE(ip_werte[1], 0);
  QVERIFY(ip_hex[1].empty() && ip_bin[4].empty());
}

void Fenster::fokus_beginnt_auf_der_leiste_und_tab_laeuft_im_kreis() {
  QVERIFY(f->aktiv());
  QCOMPARE(QApplication::focusWidget(), f->ScrollBar1);
  const QWidget* reihenfolge[] = {f->adressen->Knopf(0), f->bloecke->Knopf(0), f->Button1,
                                  f->Button2, f->ScrollBar1};
  for (const QWidget* naechstes : reihenfolge) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), naechstes);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), f->Button2);
}

void Fenster::tab_erreicht_nur_das_gewaehlte_element() {
  QVERIFY(f->aktiv());
  f->bloecke->SetItemIndex(2);
  f->ScrollBar1->setFocus();
  QTest::keyClick(f->ScrollBar1, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), f->bloecke->Knopf(2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), f->Button1);
}

void Fenster::felder_nehmen_keinen_fokus_und_keine_eingabe() {
  QVERIFY(f->aktiv());
  auto* feld = dynamic_cast<TEdit*>(ip_felder[1]);
  QVERIFY(!feld->isEnabled());
  klicken(feld, QPoint(10, 10));
  QTest::keyClicks(QApplication::focusWidget(), "7");
  QCOMPARE(QApplication::focusWidget(), f->ScrollBar1);
  QCOMPARE(feld->text(), QString("0"));
  QVERIFY(!feld->hasSelectedText());
}

void Fenster::groessenaenderung_verschiebt_nichts() {
  QList<QRect> vorher;
  const QList<QWidget*> alle = f->form->findChildren<QWidget*>();
  for (const QWidget* w : alle) {
    vorher << w->geometry();
  }
  for (const QSize groesse : {QSize(1200, 900), QSize(300, 200), QSize(769, 587)}) {
    f->form->resize(groesse);
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < alle.size(); ++i) {
      QCOMPARE(alle[i]->geometry(), vorher[i]);
    }
  }
  // No scroll bars appear: the only one is the input scroll bar.
  QCOMPARE(f->form->findChildren<QScrollBar*>().size(), 1);
}

void Fenster::bildschirmleser_lesen_namen_und_werte() {
  const auto zugang = [](QObject* element) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(element);
    return std::pair{schnittstelle->text(QAccessible::Name),
                     schnittstelle->text(QAccessible::Value)};
  };
  const auto ziffer = [](beschriftung* b) { return static_cast<TLabel*>(b); };
  const auto lampe = [](::lampe* l) { return static_cast<TShape*>(l); };
  const auto feld = [](textfeld* t) { return dynamic_cast<TEdit*>(t); };
  using paar = std::pair<QString, QString>;

  QCOMPARE(zugang(ziffer(ip_ziffern[3])), paar("IP-Adresse, 1. Block, Bit 3", "0"));
  QCOMPARE(zugang(lampe(maske_lampen[9])), paar("Subnetzmaske, 2. Block, Bit 1, Lampe", "0"));
  QCOMPARE(zugang(feld(maske_felder[6])), paar("Subnetzmaske, 2. Block hexadezimal", "0"));
  QCOMPARE(zugang(feld(und_felder[4])).first, "Ergebnis der logischen UND's, 4. Block dezimal");
  QCOMPARE(zugang(ziffer(und_ziffern[32])).first, "Ergebnis der logischen UND's, 4. Block, Bit 8");

  // 160 in block 1 of the IP address: bits 1 and 3 are set.
  f->ScrollBar1->SetPosition(160);
  QCOMPARE(zugang(ziffer(ip_ziffern[3])).second, "1");
  QCOMPARE(zugang(ziffer(ip_ziffern[2])).second, "0");
  QCOMPARE(zugang(lampe(ip_lampen[1])).second, "1");
  QVERIFY(QAccessible::queryAccessibleInterface(lampe(ip_lampen[1]))->state().checked);
  QVERIFY(!QAccessible::queryAccessibleInterface(lampe(ip_lampen[2]))->state().checked);
  QCOMPARE(zugang(feld(ip_felder[5])).second, "A0");
  QCOMPARE(QAccessible::queryAccessibleInterface(lampe(ip_lampen[1]))->role(),
           QAccessible::CheckBox);
}

void Fenster::bildschirmleser_hoeren_an_der_leiste_die_wahl_und_die_adressen() {
  QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(f->ScrollBar1);
  const auto gehoert = [leiste] {
    return std::pair{leiste->text(QAccessible::Name), leiste->text(QAccessible::Description)};
  };
  using paar = std::pair<QString, QString>;
  QCOMPARE(gehoert(), paar("IP-Adresse, 1. Block",
                           "IP-Adresse 0.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"));

  f->ScrollBar1->SetPosition(192);
  waehlen(f->bloecke, 2);
  f->ScrollBar1->SetPosition(7);
  QCOMPARE(gehoert(), paar("IP-Adresse, 3. Block",
                           "IP-Adresse 192.0.7.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"));
  // Another address starts at its first block, whichever block was chosen.
  waehlen(f->adressen, 1);
  f->ScrollBar1->SetPosition(255);
  QCOMPARE(gehoert(), paar("Subnetzmaske, 1. Block",
                           "IP-Adresse 192.0.7.0, Subnetzmaske 255.0.0.0, Ergebnis 192.0.0.0"));
  QCOMPARE(leiste->valueInterface()->currentValue().toInt(), 255);
  QTest::mouseClick(f->Button1, Qt::LeftButton);
  QCOMPARE(gehoert(), paar("Subnetzmaske, 1. Block",
                           "IP-Adresse 0.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"));
}

QTEST_MAIN(Fenster)
#include "test_fenster.moc"
