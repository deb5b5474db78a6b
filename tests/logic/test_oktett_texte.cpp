#include <QTest>
#include <cstdint>
#include <limits>
#include <string>

#include "oktett_texte.h"

class OktettTexte : public QObject {
  Q_OBJECT

 private slots:
  void zahl_zu_bin_gibt_die_ziffern_data();
  void zahl_zu_bin_gibt_die_ziffern();
  void jedes_oktett_hat_acht_ziffern_und_kehrt_zurueck();
  void bin_zu_zahl_liest_die_einsen_data();
  void bin_zu_zahl_liest_die_einsen();
  void bin_zu_zahl_laesst_den_text_des_aufrufers();
  void dezimal_und_hex_data();
  void dezimal_und_hex();
  void kein_oktett_hat_fuehrende_nullen();
};

void OktettTexte::zahl_zu_bin_gibt_die_ziffern_data() {
  QTest::addColumn<int>("wert");
  QTest::addColumn<int>("breite");
  QTest::addColumn<QString>("erwartet");
  QTest::newRow("0") << 0 << 8 << "00000000";
  QTest::newRow("1") << 1 << 8 << "00000001";
  QTest::newRow("10") << 10 << 8 << "00001010";
  QTest::newRow("15") << 15 << 8 << "00001111";
  QTest::newRow("16") << 16 << 8 << "00010000";
  QTest::newRow("100") << 100 << 8 << "01100100";
  QTest::newRow("128") << 128 << 8 << "10000000";
  QTest::newRow("192") << 192 << 8 << "11000000";
  QTest::newRow("200") << 200 << 8 << "11001000";
  QTest::newRow("255") << 255 << 8 << "11111111";
  QTest::newRow("256 keeps all nine digits") << 256 << 8 << "100000000";
  QTest::newRow("width 0 adds nothing") << 5 << 0 << "101";
  QTest::newRow("0 at width 0 is one digit") << 0 << 0 << "0";
  QTest::newRow("width below digit count") << 6 << 2 << "110";
  QTest::newRow("negative width") << 6 << -3 << "110";
  QTest::newRow("-1 gives its 32-bit pattern") << -1 << 8 << QString(32, '1');
  QTest::newRow("INT32_MIN gives its 32-bit pattern")
      << std::numeric_limits<std::int32_t>::min() << 8 << "1" + QString(31, '0');
}

void OktettTexte::zahl_zu_bin_gibt_die_ziffern() {
  QFETCH(int, wert);
  QFETCH(int, breite);
  QFETCH(QString, erwartet);
  QCOMPARE(QString::fromStdString(zahl_zu_bin(wert, breite)), erwartet);
}

void OktettTexte::jedes_oktett_hat_acht_ziffern_und_kehrt_zurueck() {
  for (std::int32_t wert = 0; wert <= 255; ++wert) {
    const std::string text = zahl_zu_bin(wert, 8);
    QCOMPARE(text.size(), 8u);
    QCOMPARE(text.find_first_not_of("01"), std::string::npos);
    QCOMPARE(bin_zu_zahl(text), wert);
  }
}

void OktettTexte::bin_zu_zahl_liest_die_einsen_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("erwartet");
  QTest::newRow("00000000") << "00000000" << 0;
  QTest::newRow("00000001") << "00000001" << 1;
  QTest::newRow("10000000") << "10000000" << 128;
  QTest::newRow("11000000") << "11000000" << 192;
  QTest::newRow("10101010") << "10101010" << 170;
  QTest::newRow("11111111") << "11111111" << 255;
  QTest::newRow("a letter counts as 0") << "1x1" << 5;
  QTest::newRow("the digit 2 counts as 0") << "2" << 0;
  QTest::newRow("empty") << "" << 0;
  QTest::newRow("31 ones") << QString(31, '1') << std::numeric_limits<std::int32_t>::max();
  QTest::newRow("2^31 saturates") << "1" + QString(31, '0')
                                  << std::numeric_limits<std::int32_t>::max();
  QTest::newRow("2000 ones saturate")
      << QString(2000, '1') << std::numeric_limits<std::int32_t>::max();
  QTest::newRow("long text of small value") << QString(40, '0') + "101" << 5;
}

void OktettTexte::bin_zu_zahl_liest_die_einsen() {
  QFETCH(QString, text);
  QFETCH(int, erwartet);
  QCOMPARE(bin_zu_zahl(text.toStdString()), erwartet);
}

void OktettTexte::bin_zu_zahl_laesst_den_text_des_aufrufers() {
  const std::string text = "11000000";
  QCOMPARE(bin_zu_zahl(text), 192);
  QCOMPARE(text, std::string("11000000"));
}

void OktettTexte::dezimal_und_hex_data() {
  QTest::addColumn<int>("wert");
  QTest::addColumn<QString>("dezimal");
  QTest::addColumn<QString>("hex");
  QTest::newRow("0") << 0 << "0"
                     << "0";
  QTest::newRow("1") << 1 << "1"
                     << "1";
  QTest::newRow("10") << 10 << "10"
                      << "A";
  QTest::newRow("15") << 15 << "15"
                      << "F";
  QTest::newRow("16") << 16 << "16"
                      << "10";
  QTest::newRow("100") << 100 << "100"
                       << "64";
  QTest::newRow("128") << 128 << "128"
                       << "80";
  QTest::newRow("192") << 192 << "192"
                       << "C0";
  QTest::newRow("200") << 200 << "200"
                       << "C8";
  QTest::newRow("255") << 255 << "255"
                       << "FF";
  QTest::newRow("-10") << -10 << "-10"
                       << "-A";
  QTest::newRow("largest") << 2147483647 << "2147483647"
                           << "7FFFFFFF";
  QTest::newRow("smallest") << (-2147483647 - 1) << "-2147483648"
                            << "-80000000";
}

void OktettTexte::dezimal_und_hex() {
  QFETCH(int, wert);
  QFETCH(QString, dezimal);
  QFETCH(QString, hex);
  QCOMPARE(QString::fromStdString(dezimal_text(wert)), dezimal);
  QCOMPARE(QString::fromStdString(hex_text(wert)), hex);
}

// Against Qt's own conversions: no sign, no leading zero, capital hexadecimal digits.
void OktettTexte::kein_oktett_hat_fuehrende_nullen() {
  for (int wert = 0; wert <= 255; ++wert) {
    QCOMPARE(QString::fromStdString(dezimal_text(wert)), QString::number(wert));
    QCOMPARE(QString::fromStdString(hex_text(wert)), QString::number(wert, 16).toUpper());
  }
}

QTEST_APPLESS_MAIN(OktettTexte)
#include "test_oktett_texte.moc"
