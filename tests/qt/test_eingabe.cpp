#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <optional>

#include "fenster.h"
#include "toolkit/qt/darstellung.h"

Q_DECLARE_METATYPE(adresse)

namespace {

// Counts refreshes: every refresh writes the last hexadecimal field of the AND panel exactly
// once. The counter stands in for that field and passes every write on, so the window shows
// what it would show without it.
class zaehl_feld final : public textfeld {
 public:
  explicit zaehl_feld(textfeld* echt) : echt_(echt) {}
  void SetText(std::string_view text) override {
    ++aufrufe;
    echt_->SetText(text);
  }
  textfeld* echt() const { return echt_; }
  int aufrufe = 0;

 private:
  textfeld* echt_;
};

struct laeufe_zaehlen {
  zaehl_feld feld{und_felder[8]};
  laeufe_zaehlen() { und_felder[8] = &feld; }
  ~laeufe_zaehlen() { und_felder[8] = feld.echt(); }
};

adresse werte_von(const oktett_werte& werte) {
  return {werte[1], werte[2], werte[3], werte[4]};
}

enum aktion { taste_rechts, taste_links, block_klicken, adresse_klicken, reset_klicken };

// The input scenarios that the window's tests play on every platform, each through its own
// input (tests/support/eingabe_szenarien.json, whose "legende" says what each field means).
QJsonObject szenario_tabelle() {
  QFile datei(QStringLiteral(EINGABE_SZENARIEN));
  if (!datei.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QJsonDocument::fromJson(datei.readAll()).object();
}

// An address a step expects, with the bar's position where it names it.
adresse als_adresse(const QJsonValue& wert, int position) {
  adresse oktette;
  for (std::size_t b = 0; b < oktette.size(); ++b) {
    const QJsonValue oktett = wert[static_cast<qsizetype>(b)];
    oktette[b] = oktett == "position" ? position : oktett.toInt();
  }
  return oktette;
}

Qt::Key szenario_taste(const QString& name) {
  static const std::map<QString, Qt::Key> tasten = {
      {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
      {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
      {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
  return tasten.at(name);
}

// What the window stood at before a step: the bar and each group's choice.
struct stand {
  int position;
  int adressen;
  int bloecke;
};

// How often each event ran in a step.
struct ereignisse {
  int leiste = 0;
  int adressen = 0;
  int bloecke = 0;
};

}  // namespace

class Eingabe : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { darstellung_einrichten(); }
  void init() { f.emplace(); }
  void cleanup() { f.reset(); }

  void ereignisketten_data();
  void ereignisketten();
  void leiste_data();
  void leiste();
  void szenarien_data();
  void szenarien();
  void ziehen_von_0_bis_255_laedt_bei_jeder_position();
  void adresse_und_block_mit_der_tastatur();
  void reset_mit_der_leertaste();
  void schliessen_schliesst_das_fenster();

 private:
  void zustand_herstellen(int adresse_index, int block_index, const adresse& ip,
                          const adresse& maske);
  int gewaehlter_wert() const;
  TRadioGroup* gruppe(const QString& name) const;
  QString fokus_name() const;
  void fokus_nach(const QString& ziel);
  void schritt_eingeben(const QJsonObject& schritt, QPoint& zeiger);
  QString schritt_abweichung(const QJsonObject& schritt) const;
  QString ereignis_abweichung(const stand& vorher, const ereignisse& gelaufen, int laeufe) const;

  std::optional<fenster> f;
};

// Puts the program into a state a user could reach: values stored, choices made, the scroll
// bar on the chosen value, and the panels showing it all.
void Eingabe::zustand_herstellen(int adresse_index, int block_index, const adresse& ip,
                                 const adresse& maske) {
  werte_setzen(ip_werte, ip);
  werte_setzen(maske_werte, maske);
  f->adressen->SetItemIndex(adresse_index);
  f->bloecke->SetItemIndex(block_index);
  f->ScrollBar1->SetPosition(gewaehlter_wert());
  f->form->laden();
  QCOMPARE(werte_von(ip_werte), ip);
  QCOMPARE(werte_von(maske_werte), maske);
}

int Eingabe::gewaehlter_wert() const {
  const oktett_werte& werte = f->adressen->ItemIndex() == 0 ? ip_werte : maske_werte;
  return werte[f->bloecke->ItemIndex() + 1];
}

void Eingabe::ereignisketten_data() {
  QTest::addColumn<int>("start_adresse");
  QTest::addColumn<int>("start_block");
  QTest::addColumn<adresse>("ip");
  QTest::addColumn<adresse>("maske");
  QTest::addColumn<int>("aktion");
  QTest::addColumn<int>("ziel");
  QTest::addColumn<QStringList>("handler");
  QTest::addColumn<int>("laeufe");
  QTest::addColumn<adresse>("ip_nachher");
  QTest::addColumn<adresse>("maske_nachher");
  QTest::addColumn<int>("adresse_nachher");
  QTest::addColumn<int>("block_nachher");

  const QStringList leiste = {"ScrollBar1Change"};
  const QStringList block_leiste = {"bloeckeClick", "ScrollBar1Change"};
  QTest::newRow("scroll bar to a new position")
      << 0 << 0 << adresse{5, 0, 0, 0} << adresse{} << int(taste_rechts) << 0 << leiste << 1
      << adresse{6, 0, 0, 0} << adresse{} << 0 << 0;
  QTest::newRow("scroll bar action at the current position")
      << 1 << 2 << adresse{} << adresse{1, 2, 0, 4} << int(taste_links) << 0 << QStringList{} << 0
      << adresse{} << adresse{1, 2, 0, 4} << 1 << 2;
  QTest::newRow("another block, value differs")
      << 0 << 0 << adresse{10, 20, 0, 0} << adresse{} << int(block_klicken) << 1 << block_leiste
      << 1 << adresse{10, 20, 0, 0} << adresse{} << 0 << 1;
  QTest::newRow("another block, same value")
      << 0 << 0 << adresse{7, 7, 0, 0} << adresse{} << int(block_klicken) << 1
      << QStringList{"bloeckeClick"} << 0 << adresse{7, 7, 0, 0} << adresse{} << 0 << 1;
  QTest::newRow("other address off block 1, value differs")
      << 0 << 2 << adresse{1, 2, 3, 4} << adresse{9, 8, 7, 6} << int(adresse_klicken) << 1
      << QStringList{"adressenClick", "bloeckeClick", "ScrollBar1Change"} << 1
      << adresse{1, 2, 3, 4} << adresse{9, 8, 7, 6} << 1 << 0;
  QTest::newRow("other address off block 1, same value")
      << 0 << 2 << adresse{1, 2, 3, 4} << adresse{3, 8, 7, 6} << int(adresse_klicken) << 1
      << QStringList{"adressenClick", "bloeckeClick"} << 0 << adresse{1, 2, 3, 4}
      << adresse{3, 8, 7, 6} << 1 << 0;
  QTest::newRow("other address on block 1, value differs")
      << 1 << 0 << adresse{1, 2, 3, 4} << adresse{200, 0, 0, 0} << int(adresse_klicken) << 0
      << QStringList{"adressenClick", "ScrollBar1Change"} << 1 << adresse{1, 2, 3, 4}
      << adresse{200, 0, 0, 0} << 0 << 0;
  QTest::newRow("other address on block 1, same value")
      << 0 << 0 << adresse{50, 2, 3, 4} << adresse{50, 0, 0, 0} << int(adresse_klicken) << 1
      << QStringList{"adressenClick"} << 0 << adresse{50, 2, 3, 4} << adresse{50, 0, 0, 0} << 1
      << 0;
  QTest::newRow("the chosen address again")
      << 1 << 1 << adresse{} << adresse{0, 9, 0, 0} << int(adresse_klicken) << 1 << QStringList{}
      << 0 << adresse{} << adresse{0, 9, 0, 0} << 1 << 1;
  QTest::newRow("the chosen block again")
      << 0 << 3 << adresse{0, 0, 0, 9} << adresse{} << int(block_klicken) << 3 << QStringList{} << 0
      << adresse{0, 0, 0, 9} << adresse{} << 0 << 3;
  QTest::newRow("Reset away from 0")
      << 1 << 3 << adresse{192, 168, 1, 10} << adresse{255, 255, 255, 200} << int(reset_klicken)
      << 0 << QStringList{"Button1Click", "ScrollBar1Change"} << 2 << adresse{} << adresse{} << 1
      << 3;
  QTest::newRow("Reset at 0") << 0 << 0 << adresse{0, 5, 6, 7} << adresse{1, 1, 1, 1}
                              << int(reset_klicken) << 0 << QStringList{"Button1Click"} << 1
                              << adresse{} << adresse{} << 0 << 0;
}

void Eingabe::ereignisketten() {
  QFETCH(int, start_adresse);
  QFETCH(int, start_block);
  QFETCH(adresse, ip);
  QFETCH(adresse, maske);
  QFETCH(int, aktion);
  QFETCH(int, ziel);
  QFETCH(QStringList, handler);
  QFETCH(int, laeufe);
  QFETCH(adresse, ip_nachher);
  QFETCH(adresse, maske_nachher);
  QFETCH(int, adresse_nachher);
  QFETCH(int, block_nachher);
  zustand_herstellen(start_adresse, start_block, ip, maske);

  // Each event's recorder runs before its handler, so nested chains record outside in.
  QStringList gelaufen;
  const auto mitschreiben = [&](TNotifyEvent& ereignis, const char* name) {
    vorher_mitschreiben(ereignis, [&gelaufen, name](TObject*) { gelaufen << name; });
  };
  mitschreiben(f->ScrollBar1->OnChange, "ScrollBar1Change");
  mitschreiben(f->bloecke->OnClick, "bloeckeClick");
  mitschreiben(f->adressen->OnClick, "adressenClick");
  mitschreiben(f->Button1->OnClick, "Button1Click");
  std::optional<laeufe_zaehlen> zaehler(std::in_place);

  switch (aktion) {
    case taste_rechts:
      QTest::keyClick(f->leiste(), Qt::Key_Right);
      break;
    case taste_links:
      QTest::keyClick(f->leiste(), Qt::Key_Left);
      break;
    case block_klicken:
      waehlen(f->bloecke, ziel);
      break;
    case adresse_klicken:
      waehlen(f->adressen, ziel);
      break;
    case reset_klicken:
      klicken(qt(f->Button1), qt(f->Button1)->rect().center());
      break;
  }

  QCOMPARE(gelaufen, handler);
  QCOMPARE(zaehler->feld.aufrufe, laeufe);
  zaehler.reset();
  QCOMPARE(werte_von(ip_werte), ip_nachher);
  QCOMPARE(werte_von(maske_werte), maske_nachher);
  QCOMPARE(f->adressen->ItemIndex(), adresse_nachher);
  QCOMPARE(f->bloecke->ItemIndex(), block_nachher);
  QVERIFY(knopf(f->adressen, adresse_nachher)->isChecked());
  QVERIFY(knopf(f->bloecke, block_nachher)->isChecked());
  QCOMPARE(f->ScrollBar1->Position(), gewaehlter_wert());
  anzeige_pruefen(ip_nachher, maske_nachher);
}

void Eingabe::leiste_data() {
  QTest::addColumn<int>("vorher");
  QTest::addColumn<QString>("eingabe");
  QTest::addColumn<int>("nachher");
  const struct {
    const char* name;
    int vorher;
    const char* eingabe;
    int nachher;
  } faelle[] = {
      {"left arrow button", 5, "SubLine", 4},
      {"right arrow button", 5, "AddLine", 6},
      {"trough left of the thumb", 100, "SubPage", 99},
      {"trough right of the thumb", 100, "AddPage", 101},
      {"middle button does nothing", 100, "MiddleAddPage", 100},
      {"right button does nothing", 100, "RightAddPage", 100},
      {"left arrow button at 0", 0, "SubLine", 0},
      {"right arrow button at 255", 255, "AddLine", 255},
  };
  for (const auto& fall : faelle) {
    QTest::newRow(fall.name) << fall.vorher << fall.eingabe << fall.nachher;
  }
}

void Eingabe::leiste() {
  QFETCH(int, vorher);
  QFETCH(QString, eingabe);
  QFETCH(int, nachher);
  zustand_herstellen(1, 2, {}, {0, 0, vorher, 0});
  QScrollBar* leiste = f->leiste();
  int aenderungen = 0;
  vorher_mitschreiben(f->ScrollBar1->OnChange, [&](TObject*) { ++aenderungen; });
  laeufe_zaehlen zaehler;

  const std::pair<const char*, QStyle::SubControl> teile[] = {
      {"SubLine", QStyle::SC_ScrollBarSubLine},
      {"AddLine", QStyle::SC_ScrollBarAddLine},
      {"SubPage", QStyle::SC_ScrollBarSubPage},
      {"AddPage", QStyle::SC_ScrollBarAddPage}};
  for (const auto& [name, teil] : teile) {
    const QPoint mitte = teil_rechteck(leiste, teil).center();
    if (eingabe == name) {
      klicken(leiste, mitte);
    } else if (eingabe == QString("Middle") + name) {
      QTest::mouseClick(leiste, Qt::MiddleButton, {}, mitte);
    } else if (eingabe == QString("Right") + name) {
      QTest::mouseClick(leiste, Qt::RightButton, {}, mitte);
    }
  }

  QCOMPARE(f->ScrollBar1->Position(), nachher);
  QCOMPARE(leiste->value(), nachher);
  QCOMPARE(maske_werte[3], nachher);
  const int erwartet = nachher == vorher ? 0 : 1;
  QCOMPARE(aenderungen, erwartet);
  QCOMPARE(zaehler.feld.aufrufe, erwartet);
}

TRadioGroup* Eingabe::gruppe(const QString& name) const {
  return name == "adressen" ? f->adressen : f->bloecke;
}

// Where the focus is, as the Tab order names it.
QString Eingabe::fokus_name() const {
  QWidget* fokus = QApplication::focusWidget();
  if (fokus == f->leiste()) {
    return "ScrollBar1";
  }
  for (const char* name : {"adressen", "bloecke"}) {
    if (fokus && fokus->parentWidget() == qt(gruppe(name))) {
      return name;
    }
  }
  return fokus ? fokus->objectName() : QString();
}

// Tab or Shift+Tab until the focus is on `ziel`: the bar, a button or a group's chosen item.
void Eingabe::fokus_nach(const QString& ziel) {
  static const QStringList reihe = {"ScrollBar1", "adressen", "bloecke", "Button1", "Button2"};
  for (qsizetype i = 0; i < reihe.size() && fokus_name() != ziel; ++i) {
    const bool zurueck = reihe.indexOf(ziel) < reihe.indexOf(fokus_name());
    QTest::keyClick(QApplication::focusWidget(), zurueck ? Qt::Key_Backtab : Qt::Key_Tab);
  }
}

// A step's input as Qt delivers a user's: keys to the focused widget, the wheel's event and
// the left button's to the bar, a click to a radio item.
void Eingabe::schritt_eingeben(const QJsonObject& schritt, QPoint& zeiger) {
  QScrollBar* leiste = f->leiste();
  const QPoint mitte = leiste->rect().center();
  const std::map<QString, QPoint> orte = {
      {"griff", teil_rechteck(leiste, QStyle::SC_ScrollBarSlider).center()},
      {"mitte", mitte},
      {"rechts_daneben", {leiste->width() + 20, mitte.y()}},
      {"linker_pfeil", teil_rechteck(leiste, QStyle::SC_ScrollBarSubLine).center()},
      {"rechter_pfeil", teil_rechteck(leiste, QStyle::SC_ScrollBarAddLine).center()}};
  if (schritt.contains("taste")) {
    fokus_nach(schritt.value("gruppe").toString("ScrollBar1"));
    QTest::keyClick(QApplication::focusWidget(), szenario_taste(schritt["taste"].toString()));
  } else if (schritt.contains("rad")) {
    QWheelEvent rad(mitte, leiste->mapToGlobal(mitte), {}, {0, schritt["rad"].toInt()},
                    Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(leiste, &rad);
  } else if (schritt.contains("klicken")) {
    klicken(leiste, orte.at(schritt["klicken"].toString()));
  } else if (schritt.contains("waehlen")) {
    const QJsonArray wahl = schritt["waehlen"].toArray();
    waehlen(gruppe(wahl[0].toString()), wahl[1].toInt());
  }
  if (schritt.contains("druecken")) {
    zeiger = orte.at(schritt["druecken"].toString());
    QTest::mousePress(leiste, Qt::LeftButton, {}, zeiger);
  }
  if (schritt.contains("bewegen")) {
    zeiger = orte.at(schritt["bewegen"].toString());
    QMouseEvent bewegung(QEvent::MouseMove, zeiger, leiste->mapToGlobal(zeiger), Qt::NoButton,
                         Qt::LeftButton, {});
    QApplication::sendEvent(leiste, &bewegung);
  }
  if (schritt.contains("loslassen")) {
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, zeiger);
  }
}

// What of the window differs from what a step expects: the bar, the choices, the values
// stored and shown, and after a key in a group the focus on its chosen item; empty if nothing.
QString Eingabe::schritt_abweichung(const QJsonObject& schritt) const {
  const int position = f->ScrollBar1->Position();
  const QJsonArray zwischen = schritt["position_zwischen"].toArray();
  const int von = zwischen.isEmpty() ? schritt["position"].toInt() : zwischen[0].toInt();
  const int bis = zwischen.isEmpty() ? von : zwischen[1].toInt();
  if (position < von || position > bis || f->leiste()->value() != position) {
    return QString("the bar at %1, shown at %2").arg(position).arg(f->leiste()->value());
  }
  for (const char* name : {"adressen", "bloecke"}) {
    const TRadioGroup* g = gruppe(name);
    const int index = schritt[name].toInt();
    for (int i = 0; i < static_cast<int>(g->Items().size()); ++i) {
      if (g->ItemIndex() != index || knopf(g, i)->isChecked() != (i == index)) {
        return QString("%1: item %2 chosen, item %3 checked: %4")
            .arg(name)
            .arg(g->ItemIndex())
            .arg(i)
            .arg(knopf(g, i)->isChecked());
      }
    }
  }
  const adresse ip = als_adresse(schritt["ip"], position);
  const adresse maske = als_adresse(schritt["maske"], position);
  if (werte_von(ip_werte) != ip || werte_von(maske_werte) != maske) {
    return "other values stored";
  }
  const QString anzeige = anzeige_abweichung(ip, maske);
  if (!anzeige.isEmpty()) {
    return anzeige;
  }
  const QString fokus_gruppe = schritt["gruppe"].toString();
  if (!fokus_gruppe.isEmpty() &&
      QApplication::focusWidget() != knopf(gruppe(fokus_gruppe), schritt[fokus_gruppe].toInt())) {
    return "the focus on " + fokus_name();
  }
  return {};
}

// A step raises each event once if it changed what the event reports, else not at all, and
// refreshes the panels once for each change of the bar.
QString Eingabe::ereignis_abweichung(const stand& vorher, const ereignisse& gelaufen,
                                     int laeufe) const {
  const ereignisse erwartet = {f->ScrollBar1->Position() != vorher.position,
                               f->adressen->ItemIndex() != vorher.adressen,
                               f->bloecke->ItemIndex() != vorher.bloecke};
  if (gelaufen.leiste != erwartet.leiste || gelaufen.adressen != erwartet.adressen ||
      gelaufen.bloecke != erwartet.bloecke || laeufe != erwartet.leiste) {
    return QString("events: the bar's %1, the addresses' %2, the blocks' %3, %4 refreshes")
        .arg(gelaufen.leiste)
        .arg(gelaufen.adressen)
        .arg(gelaufen.bloecke)
        .arg(laeufe);
  }
  return {};
}

void Eingabe::szenarien_data() {
  QTest::addColumn<QString>("sitzung");
  QTest::newRow("tastatur") << "tastatur";
  QTest::newRow("maus") << "maus";
}

// The session's scenarios from the window as it opens, each step checked on the window and on
// the events it raised.
void Eingabe::szenarien() {
  QFETCH(QString, sitzung);
  QVERIFY(f->aktiv());
  const QJsonArray liste = szenario_tabelle()[sitzung].toArray();
  QVERIFY(!liste.isEmpty());
  ereignisse gelaufen;
  vorher_mitschreiben(f->ScrollBar1->OnChange, [&](TObject*) { ++gelaufen.leiste; });
  vorher_mitschreiben(f->adressen->OnClick, [&](TObject*) { ++gelaufen.adressen; });
  vorher_mitschreiben(f->bloecke->OnClick, [&](TObject*) { ++gelaufen.bloecke; });
  QPoint zeiger;
  for (const QJsonValue& szenario : liste) {
    const QJsonArray schritte = szenario["schritte"].toArray();
    for (qsizetype i = 0; i < schritte.size(); ++i) {
      const QJsonObject schritt = schritte[i].toObject();
      const QString was = QString("%1, step %2: ").arg(szenario["name"].toString()).arg(i + 1);
      const stand vorher = {f->ScrollBar1->Position(), f->adressen->ItemIndex(),
                            f->bloecke->ItemIndex()};
      gelaufen = {};
      std::optional<laeufe_zaehlen> zaehler(std::in_place);
      schritt_eingeben(schritt, zeiger);
      const int laeufe = zaehler->feld.aufrufe;
      zaehler.reset();
      const QString ereignis = ereignis_abweichung(vorher, gelaufen, laeufe);
      QVERIFY2(ereignis.isEmpty(), qPrintable(was + ereignis));
      const QString abweichung = schritt_abweichung(schritt);
      QVERIFY2(abweichung.isEmpty(), qPrintable(was + abweichung));
    }
  }
}

void Eingabe::ziehen_von_0_bis_255_laedt_bei_jeder_position() {
  QScrollBar* leiste = f->leiste();
  QList<int> positionen;
  vorher_mitschreiben(f->ScrollBar1->OnChange,
                      [&](TObject*) { positionen << f->ScrollBar1->Position(); });
  std::optional<laeufe_zaehlen> zaehler(std::in_place);

  QPoint wo = teil_rechteck(leiste, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(leiste, Qt::LeftButton, {}, wo);
  const int ende = teil_rechteck(leiste, QStyle::SC_ScrollBarAddLine).left() + 20;
  for (; wo.x() <= ende; wo.rx()++) {
    QMouseEvent bewegung(QEvent::MouseMove, wo, leiste->mapToGlobal(wo), Qt::NoButton,
                         Qt::LeftButton, {});
    QApplication::sendEvent(leiste, &bewegung);
  }
  QTest::mouseRelease(leiste, Qt::LeftButton, {}, wo);

  QList<int> jede_position;
  for (int p = 1; p <= 255; ++p) {
    jede_position << p;
  }
  QCOMPARE(positionen, jede_position);
  QCOMPARE(zaehler->feld.aufrufe, 255);
  zaehler.reset();
  QCOMPARE(ip_werte[1], 255);
  anzeige_pruefen({255, 0, 0, 0}, {});
}

// The lesson's round trip, by keyboard alone: IP block 1 to 192, then block 3, then the mask
// and back; moving to another address starts at its first block.
void Eingabe::adresse_und_block_mit_der_tastatur() {
  QVERIFY(f->aktiv());
  QTest::keyClick(f->leiste(), Qt::Key_End);
  for (int i = 0; i < 63; ++i) {
    QTest::keyClick(f->leiste(), Qt::Key_Left);
  }
  QCOMPARE(ip_werte[1], 192);
  QTest::keyClick(f->leiste(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), knopf(f->bloecke, 0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f->bloecke->ItemIndex(), 2);
  QCOMPARE(QApplication::focusWidget(), knopf(f->bloecke, 2));
  QCOMPARE(f->ScrollBar1->Position(), 0);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), knopf(f->adressen, 0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f->adressen->ItemIndex(), 1);
  QCOMPARE(f->bloecke->ItemIndex(), 0);
  QCOMPARE(f->ScrollBar1->Position(), maske_werte[1]);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // wraps round to the first item
  QCOMPARE(f->adressen->ItemIndex(), 0);
  QCOMPARE(f->bloecke->ItemIndex(), 0);
  QCOMPARE(f->ScrollBar1->Position(), 192);
  QCOMPARE(werte_von(ip_werte), adresse({192, 0, 0, 0}));
  QCOMPARE(werte_von(maske_werte), adresse({}));
  anzeige_pruefen({192, 0, 0, 0}, {});
}

void Eingabe::reset_mit_der_leertaste() {
  QVERIFY(f->aktiv());
  zustand_herstellen(0, 1, {1, 2, 3, 4}, {5, 6, 7, 8});
  qt(f->Button1)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(qt(f->Button1), Qt::Key_Space);
  QCOMPARE(werte_von(ip_werte), adresse({}));
  QCOMPARE(werte_von(maske_werte), adresse({}));
  QCOMPARE(f->ScrollBar1->Position(), 0);
  anzeige_pruefen({}, {});
  // Return does not press a button: there is no default button.
  zustand_herstellen(0, 1, {1, 2, 3, 4}, {});
  QTest::keyClick(qt(f->Button1), Qt::Key_Return);
  QCOMPARE(ip_werte[2], 2);
}

void Eingabe::schliessen_schliesst_das_fenster() {
  QVERIFY(f->aktiv());
  klicken(qt(f->Button2), qt(f->Button2)->rect().center());
  QVERIFY(!f->widget()->isVisible());
}

QTEST_MAIN(Eingabe)
#include "test_eingabe.moc"
