#include <QTest>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "adresse.h"
#include "panels.h"
#include "speicher_elemente.h"

Q_DECLARE_METATYPE(adresse)

namespace {

// The bit at position 1..32 of an address, computed straight from the octets.
bool bit(const adresse& oktette, int position) {
  const int oktett = oktette[static_cast<std::size_t>((position - 1) / 8)];
  return (oktett >> (7 - (position - 1) % 8)) & 1;
}

QString hex(int wert) {
  return QString::number(wert, 16).toUpper();
}
QString bin(int wert) {
  return QString::number(wert, 2).rightJustified(8, '0');
}

// Everything one panel displays, and its texts, must follow from its four octets.
void panel_pruefen(const speicher_panel& panel, const adresse& oktette, const oktett_texte& hexe,
                   const oktett_texte& bins) {
  for (int p = 1; p <= 32; ++p) {
    const bool eins = bit(oktette, p);
    QCOMPARE(panel.ziffern[p].Caption(), std::string(eins ? "1" : "0"));
    QCOMPARE(panel.lampen[p].BrushColor(), eins ? clRed : clWhite);
  }
  for (int b = 1; b <= 4; ++b) {
    const int wert = oktette[static_cast<std::size_t>(b - 1)];
    QCOMPARE(QString::fromStdString(panel.felder[b].Text()), QString::number(wert));
    QCOMPARE(QString::fromStdString(panel.felder[4 + b].Text()), hex(wert));
    QCOMPARE(QString::fromStdString(hexe[b]), hex(wert));
    QCOMPARE(QString::fromStdString(bins[b]), bin(wert));
  }
}

adresse und(const adresse& a, const adresse& b) {
  return {a[0] & b[0], a[1] & b[1], a[2] & b[2], a[3] & b[3]};
}

}  // namespace

class Panels : public QObject {
  Q_OBJECT

 private slots:
  void init() { anzeige.emplace(); }

  void laden_zeigt_die_und_verknuepfung_data();
  void laden_zeigt_die_und_verknuepfung();
  void beispiel_192_168_1_10_mit_maske_255_255_255_0();
  void erstes_laden_nach_dem_start_fuellt_nur_die_texte();
  void maske_wird_nur_bei_roter_ip_lampe_gelesen();
  void alte_anzeige_hat_keinen_einfluss();
  void zweites_laden_aendert_nichts();
  void laden_laesst_eingaben_und_beschriftungen();

 private:
  std::optional<speicher_panels> anzeige;
};

void Panels::laden_zeigt_die_und_verknuepfung_data() {
  QTest::addColumn<adresse>("ip");
  QTest::addColumn<adresse>("maske");
  QTest::newRow("all zero") << adresse{0, 0, 0, 0} << adresse{0, 0, 0, 0};
  QTest::newRow("class C network") << adresse{192, 168, 1, 10} << adresse{255, 255, 255, 0};
  QTest::newRow("mask 0.0.0.0") << adresse{10, 20, 30, 40} << adresse{0, 0, 0, 0};
  QTest::newRow("all 255") << adresse{255, 255, 255, 255} << adresse{255, 255, 255, 255};
  QTest::newRow("bits on one side only")
      << adresse{0x0F, 0xF0, 0xAA, 0x55} << adresse{0xF0, 0x0F, 0x55, 0xAA};
  QTest::newRow("value 1 and 10") << adresse{1, 10, 128, 64} << adresse{255, 255, 192, 255};
}

void Panels::laden_zeigt_die_und_verknuepfung() {
  QFETCH(adresse, ip);
  QFETCH(adresse, maske);
  werte_setzen(ip_werte, ip);
  werte_setzen(maske_werte, maske);

  panels_laden();

  panel_pruefen(anzeige->ip, ip, ip_hex, ip_bin);
  panel_pruefen(anzeige->maske, maske, maske_hex, maske_bin);
  panel_pruefen(anzeige->und, und(ip, maske), und_hex, und_bin);
  for (int b = 1; b <= 4; ++b) {
    QCOMPARE(und_werte[b], und(ip, maske)[static_cast<std::size_t>(b - 1)]);
  }
}

// The lesson's own example, written out as a teacher would read it off the screen.
void Panels::beispiel_192_168_1_10_mit_maske_255_255_255_0() {
  werte_setzen(ip_werte, {192, 168, 1, 10});
  werte_setzen(maske_werte, {255, 255, 255, 0});
  panels_laden();

  const auto texte = [](const speicher_panel& panel) {
    QStringList t;
    for (int i = 1; i <= 8; ++i) {
      t << QString::fromStdString(panel.felder[i].Text());
    }
    return t;
  };
  const auto rote = [](const speicher_panel& panel) {
    std::vector<int> r;
    for (int p = 1; p <= 32; ++p) {
      if (panel.lampen[p].BrushColor() == clRed) {
        r.push_back(p);
      }
    }
    return r;
  };
  QCOMPARE(texte(anzeige->ip), QStringList({"192", "168", "1", "10", "C0", "A8", "1", "A"}));
  QCOMPARE(ip_bin[1], "11000000");
  QCOMPARE(ip_bin[2], "10101000");
  QCOMPARE(ip_bin[3], "00000001");
  QCOMPARE(ip_bin[4], "00001010");
  QCOMPARE(rote(anzeige->ip), std::vector<int>({1, 2, 9, 11, 13, 24, 29, 31}));
  QCOMPARE(texte(anzeige->maske), QStringList({"255", "255", "255", "0", "FF", "FF", "FF", "0"}));
  QCOMPARE(rote(anzeige->maske).size(), 24u);
  QCOMPARE(rote(anzeige->maske).back(), 24);
  QCOMPARE(texte(anzeige->und), QStringList({"192", "168", "1", "0", "C0", "A8", "1", "0"}));
  QCOMPARE(rote(anzeige->und), std::vector<int>({1, 2, 9, 11, 13, 24}));
  QCOMPARE(und_bin[4], "00000000");
}

void Panels::erstes_laden_nach_dem_start_fuellt_nur_die_texte() {
  // As the window builds them: digits "0", fields "0", markers white, texts empty.
  for (speicher_panel* panel : {&anzeige->ip, &anzeige->maske, &anzeige->und}) {
    for (int p = 1; p <= 32; ++p) {
      panel->ziffern[p].SetCaption("0");
    }
    for (int i = 1; i <= 8; ++i) {
      panel->felder[i].SetText("0");
    }
  }
  for (oktett_texte* texte : {&ip_hex, &ip_bin, &maske_hex, &maske_bin, &und_hex, &und_bin}) {
    *texte = {};
  }

  panels_laden();

  panel_pruefen(anzeige->ip, {0, 0, 0, 0}, ip_hex, ip_bin);
  panel_pruefen(anzeige->maske, {0, 0, 0, 0}, maske_hex, maske_bin);
  panel_pruefen(anzeige->und, {0, 0, 0, 0}, und_hex, und_bin);
  QCOMPARE(und_werte[1], 0);
}

void Panels::maske_wird_nur_bei_roter_ip_lampe_gelesen() {
  werte_setzen(ip_werte, {0x0F, 0, 255, 0xAA});
  werte_setzen(maske_werte, {0xF0, 255, 0, 0xFF});
  panels_laden();

  for (int p = 1; p <= 32; ++p) {
    const int erwartet = bit({0x0F, 0, 255, 0xAA}, p) ? 1 : 0;
    QVERIFY2(anzeige->maske.lampen[p].lesungen == erwartet, qPrintable(QString::number(p)));
  }
}

void Panels::alte_anzeige_hat_keinen_einfluss() {
  for (speicher_panel* panel : {&anzeige->ip, &anzeige->maske, &anzeige->und}) {
    for (int p = 1; p <= 32; ++p) {
      panel->ziffern[p].SetCaption(p % 3 == 0 ? "1" : "x");
      panel->lampen[p].SetBrushColor(p % 2 == 0 ? clRed : 0x123456);
    }
    for (int i = 1; i <= 8; ++i) {
      panel->felder[i].SetText("alt");
    }
  }
  werte_setzen(ip_werte, {172, 16, 5, 4});
  werte_setzen(maske_werte, {255, 240, 0, 0});

  panels_laden();

  panel_pruefen(anzeige->ip, {172, 16, 5, 4}, ip_hex, ip_bin);
  panel_pruefen(anzeige->maske, {255, 240, 0, 0}, maske_hex, maske_bin);
  panel_pruefen(anzeige->und, {172, 16, 0, 0}, und_hex, und_bin);
}

void Panels::zweites_laden_aendert_nichts() {
  werte_setzen(ip_werte, {10, 0, 0, 1});
  werte_setzen(maske_werte, {255, 0, 0, 0});
  panels_laden();
  const speicher_panels::schnappschuss vorher = anzeige->aufnehmen();

  panels_laden();

  QVERIFY(anzeige->aufnehmen() == vorher);
}

void Panels::laden_laesst_eingaben_und_beschriftungen() {
  for (int i = 1; i <= 8; ++i) {
    anzeige->ip.texte[i].SetCaption("Beschriftung " + std::to_string(i));
  }
  werte_setzen(ip_werte, {1, 2, 3, 4});
  werte_setzen(maske_werte, {5, 6, 7, 8});

  panels_laden();

  for (int b = 1; b <= 4; ++b) {
    QCOMPARE(ip_werte[b], b);
    QCOMPARE(maske_werte[b], 4 + b);
  }
  for (int i = 1; i <= 8; ++i) {
    QCOMPARE(anzeige->ip.texte[i].Caption(), "Beschriftung " + std::to_string(i));
    QCOMPARE(anzeige->maske.texte[i].Caption(), std::string());
  }
}

QTEST_APPLESS_MAIN(Panels)
#include "test_panels.moc"
