// The Windows scroll bar's pointer mechanism on a real bar, driven as a backend drives it, with
// a timer whose clock the test moves on: the whole of a hold takes no real time.
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/leistenzeiger.h"
#include "toolkit/scrollbar.h"

using teil = leisten_zeiger::teil;
// The parts' looks as last shown, one after each of a few actions.
using aussehen_folge = std::vector<std::map<teil, bool>>;

namespace {

// What the user does, x in the bar's pixels, waits in milliseconds.
struct handlung {
  enum art_t { druecken, bewegen, warten, loslassen } art;
  double wert = 0;
};
handlung druck(double x) {
  return {handlung::druecken, x};
}
handlung zug(double x) {
  return {handlung::bewegen, x};
}
handlung warte(int ms) {
  return {handlung::warten, static_cast<double>(ms)};
}
handlung los() {
  return {handlung::loslassen};
}

// A bar on a form with the mechanism over it, and the platform's side: a clock that runs only
// when the test waits, and the parts' pressed look as last shown. By default 100 by 10 pixels
// over 0..7, so that arrows and thumb are 10 wide and the thumb stands at 10 + 10 * position.
struct leiste_unter_test final : leisten_zeiger::umgebung {
  explicit leiste_unter_test(int position, int max = 7, int breite = 100, int hoehe = 10) {
    leiste->SetBounds(0, 0, breite, hoehe);
    leiste->SetMax(max);
    leiste->SetPosition(position);
    leiste->OnChange = [this](TObject*) { geschrieben.push_back({jetzt, leiste->Position()}); };
  }

  void wecken(int ms) override { faellig = jetzt + ms; }
  void nicht_wecken() override { faellig.reset(); }
  void gedrueckt_zeigen(teil t, bool gedrueckt) override { gezeigt[t] = gedrueckt; }

  // Moves the clock on, waking the mechanism at each wake-up due on the way.
  void warten(int ms) {
    const int ziel = jetzt + ms;
    while (faellig && *faellig <= ziel) {
      jetzt = *faellig;
      faellig.reset();
      zeiger.weiter();
    }
    jetzt = ziel;
  }

  void spielen(const std::vector<handlung>& handlungen) {
    for (const handlung& h : handlungen) {
      switch (h.art) {
        case handlung::druecken:
          zeiger.druecken(h.wert);
          break;
        case handlung::bewegen:
          zeiger.bewegen(h.wert);
          break;
        case handlung::warten:
          warten(static_cast<int>(h.wert));
          break;
        case handlung::loslassen:
          zeiger.loslassen();
          break;
      }
    }
  }

  // Each write that changed the position, as "time:position", in order.
  QString schreibzeiten() const {
    QStringList texte;
    for (const auto& [zeit, position] : geschrieben) {
      texte << QStringLiteral("%1:%2").arg(zeit).arg(position);
    }
    return texte.join(' ');
  }

  std::vector<int> positionen() const {
    std::vector<int> p;
    for (const auto& geschrieben_bei : geschrieben) {
      p.push_back(geschrieben_bei.second);
    }
    return p;
  }

  TForm form;
  TScrollBar* leiste = new TScrollBar(&form);
  leisten_zeiger zeiger{*leiste, *this};
  int jetzt = 0;
  std::optional<int> faellig;
  std::vector<std::pair<int, int>> geschrieben;
  std::map<teil, bool> gezeigt;
};

// The parts' looks as shown after the press, after a move and after the release.
aussehen_folge folge(teil t, bool gedrueckt, bool bewegt, bool losgelassen) {
  return {{{t, gedrueckt}}, {{t, bewegt}}, {{t, losgelassen}}};
}

}  // namespace

Q_DECLARE_METATYPE(teil)
Q_DECLARE_METATYPE(std::vector<handlung>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(aussehen_folge)

class Leiste : public QObject {
  Q_OBJECT

 private slots:
  void teil_unter_dem_zeiger_data();
  void teil_unter_dem_zeiger();
  void gehalten_wiederholt_data();
  void gehalten_wiederholt();
  void gedrueckt_aussehen_data();
  void gedrueckt_aussehen();
  void griff_ziehen_data();
  void griff_ziehen();
  void ziehen_erreicht_jede_position_der_leiste();
  void nur_ein_druck_des_linken_knopfs();
};

// The edges of each part, with the thumb at the start, in the middle and at the end, and on a
// bar whose range is a single value.
void Leiste::teil_unter_dem_zeiger_data() {
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("position");
  QTest::addColumn<double>("x");
  QTest::addColumn<teil>("erwartet");
  QTest::addColumn<int>("griff_links");
  const struct {
    const char* name;
    int max, position;
    double x;
    teil erwartet;
    int griff_links;
  } faelle[] = {
      {"links vor der leiste", 7, 3, -5, teil::links, 40},
      {"linker pfeil, erstes pixel", 7, 3, 0, teil::links, 40},
      {"linker pfeil, letztes pixel", 7, 3, 9.9, teil::links, 40},
      {"rinne links, erstes pixel", 7, 3, 10, teil::rinne_links, 40},
      {"rinne links, letztes pixel", 7, 3, 39.9, teil::rinne_links, 40},
      {"griff, erstes pixel", 7, 3, 40, teil::griff, 40},
      {"griff, letztes pixel", 7, 3, 49.9, teil::griff, 40},
      {"rinne rechts, erstes pixel", 7, 3, 50, teil::rinne_rechts, 40},
      {"rinne rechts, letztes pixel", 7, 3, 89.9, teil::rinne_rechts, 40},
      {"rechter pfeil, erstes pixel", 7, 3, 90, teil::rechts, 40},
      {"rechter pfeil, letztes pixel", 7, 3, 99.9, teil::rechts, 40},
      {"rechts hinter der leiste", 7, 3, 120, teil::rechts, 40},
      {"am anfang: griff gleich nach dem pfeil", 7, 0, 10, teil::griff, 10},
      {"am anfang: rinne rechts nach dem griff", 7, 0, 20, teil::rinne_rechts, 10},
      {"am ende: rinne links vor dem griff", 7, 7, 79.9, teil::rinne_links, 80},
      {"am ende: griff bis zum pfeil", 7, 7, 89.9, teil::griff, 80},
      {"am ende: dann der pfeil", 7, 7, 90, teil::rechts, 80},
      {"ein wert: griff am anfang", 0, 0, 10, teil::griff, 10},
      {"ein wert: rinne rechts", 0, 0, 20, teil::rinne_rechts, 10},
      {"ein wert: pfeil links", 0, 0, 9.9, teil::links, 10},
  };
  for (const auto& f : faelle) {
    QTest::newRow(f.name) << f.max << f.position << f.x << f.erwartet << f.griff_links;
  }
}

void Leiste::teil_unter_dem_zeiger() {
  QFETCH(int, max);
  QFETCH(int, position);
  QFETCH(double, x);
  QFETCH(teil, erwartet);
  QFETCH(int, griff_links);
  leiste_unter_test t(position, max);
  QCOMPARE(t.zeiger.griff_links(), griff_links);
  QCOMPARE(t.zeiger.teil_bei(x), erwartet);
}

// Each row starts at time 0; the writes as "time:position".
void Leiste::gehalten_wiederholt_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<std::vector<handlung>>("handlungen");
  QTest::addColumn<QString>("geschrieben");
  QTest::newRow("rechter pfeil: sofort, nach 200, dann alle 50, bis zum loslassen")
      << 0 << std::vector{druck(95), warte(300), los(), warte(500)} << "0:1 200:2 250:3 300:4";
  QTest::newRow("linker pfeil zurueck")
      << 7 << std::vector{druck(5), warte(260), los(), warte(500)} << "0:6 200:5 250:4";
  QTest::newRow("am ende des bereichs bleibt er stehen")
      << 5 << std::vector{druck(95), warte(1000)} << "0:6 200:7";
  QTest::newRow("am anfang des bereichs bleibt er stehen")
      << 1 << std::vector{druck(5), warte(1000)} << "0:0";
  QTest::newRow("zeiger verlaesst den pfeil und kehrt zurueck")
      << 0 << std::vector{druck(95), warte(100), zug(50), warte(200), zug(95), warte(100)}
      << "0:1 350:2 400:3";
  QTest::newRow("auf dem anderen pfeil geht er nicht zurueck")
      << 3 << std::vector{druck(95), zug(5), warte(500)} << "0:4";
  QTest::newRow("neuer druck beginnt mit 200 ms")
      << 0 << std::vector{druck(95), warte(220), los(), druck(5), warte(200)}
      << "0:1 200:2 220:1 420:0";
  QTest::newRow("rinne rechts, bis der griff den zeiger erreicht")
      << 0 << std::vector{druck(55), warte(1000)} << "0:1 200:2 250:3 300:4";
  QTest::newRow("rinne links, bis der griff den zeiger erreicht")
      << 7 << std::vector{druck(25), warte(1000)} << "0:6 200:5 250:4 300:3 350:2 400:1";
  QTest::newRow("rinne: der griff folgt dem zeiger weiter")
      << 0 << std::vector{druck(55), warte(300), zug(75), warte(500)}
      << "0:1 200:2 250:3 300:4 350:5 400:6";
  QTest::newRow("rinne: zeiger auf der anderen seite des griffs")
      << 3 << std::vector{druck(75), warte(100), zug(15), warte(500)} << "0:4";
  QTest::newRow("ein zweiter druck, solange einer gehalten wird, zaehlt nicht")
      << 3 << std::vector{druck(95), druck(5), warte(200), los()} << "0:4 200:5";
}

void Leiste::gehalten_wiederholt() {
  QFETCH(int, position);
  QFETCH(std::vector<handlung>, handlungen);
  QFETCH(QString, geschrieben);
  leiste_unter_test t(position);
  t.spielen(handlungen);
  QCOMPARE(t.schreibzeiten(), geschrieben);
  // Held, the bar keeps waking, at an end too; released, it waits for nothing.
  const auto letzte = std::find_if(handlungen.rbegin(), handlungen.rend(), [](const handlung& h) {
    return h.art == handlung::druecken || h.art == handlung::loslassen;
  });
  QCOMPARE(t.faellig.has_value(), letzte->art == handlung::druecken);
}

// The look of the pressed part after the press, a move and the release; no other part changes.
void Leiste::gedrueckt_aussehen_data() {
  QTest::addColumn<double>("druck_x");
  QTest::addColumn<double>("zug_x");
  QTest::addColumn<aussehen_folge>("aussehen");
  QTest::newRow("rechter pfeil, zeiger bleibt darauf")
      << 95.0 << 91.0 << folge(teil::rechts, true, true, false);
  QTest::newRow("rechter pfeil, zeiger in die rinne")
      << 95.0 << 50.0 << folge(teil::rechts, true, false, false);
  QTest::newRow("linker pfeil, zeiger auf den anderen")
      << 5.0 << 95.0 << folge(teil::links, true, false, false);
  QTest::newRow("griff, gezogen") << 45.0 << 70.0 << folge(teil::griff, true, true, false);
  QTest::newRow("rinne: sieht nie gedrueckt aus") << 75.0 << 80.0 << aussehen_folge(3);
}

void Leiste::gedrueckt_aussehen() {
  QFETCH(double, druck_x);
  QFETCH(double, zug_x);
  QFETCH(aussehen_folge, aussehen);
  leiste_unter_test t(3);
  aussehen_folge gesehen;
  t.zeiger.druecken(druck_x);
  gesehen.push_back(t.gezeigt);
  t.zeiger.bewegen(zug_x);
  gesehen.push_back(t.gezeigt);
  t.zeiger.loslassen();
  gesehen.push_back(t.gezeigt);
  QCOMPARE(gesehen, aussehen);
}

// Moves one after the other after a press on the thumb; the positions each one wrote.
void Leiste::griff_ziehen_data() {
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("position");
  QTest::addColumn<double>("druck_x");
  QTest::addColumn<std::vector<double>>("zuege");
  QTest::addColumn<std::vector<int>>("geschrieben");
  std::vector<double> nach_rechts;
  for (double x = 16; x <= 95; ++x) {
    nach_rechts.push_back(x);
  }
  std::vector<double> nach_links;
  for (double x = 84; x >= 0; --x) {
    nach_links.push_back(x);
  }
  QTest::newRow("nach rechts, jede position auf dem weg")
      << 7 << 0 << 15.0 << nach_rechts << std::vector{1, 2, 3, 4, 5, 6, 7};
  QTest::newRow("nach links, jede position auf dem weg")
      << 7 << 7 << 85.0 << nach_links << std::vector{6, 5, 4, 3, 2, 1, 0};
  QTest::newRow("ueber die enden hinaus")
      << 7 << 3 << 45.0 << std::vector{500.0, -500.0, -600.0} << std::vector{7, 0};
  QTest::newRow("am linken rand gefasst")
      << 7 << 3 << 40.0 << std::vector{40.0, 44.0, 45.0, 46.0} << std::vector{4};
  QTest::newRow("am rechten rand gefasst")
      << 7 << 3 << 49.5 << std::vector{49.5, 44.5, 44.25} << std::vector{2};
  QTest::newRow("ein wert: nichts zu schreiben")
      << 0 << 0 << 15.0 << std::vector{50.0, 95.0, -5.0} << std::vector<int>{};
}

void Leiste::griff_ziehen() {
  QFETCH(int, max);
  QFETCH(int, position);
  QFETCH(double, druck_x);
  QFETCH(std::vector<double>, zuege);
  QFETCH(std::vector<int>, geschrieben);
  leiste_unter_test t(position, max);
  t.zeiger.druecken(druck_x);
  for (const double x : zuege) {
    t.zeiger.bewegen(x);
  }
  t.zeiger.loslassen();
  t.warten(1000);
  QCOMPARE(t.positionen(), geschrieben);
}

// The window's bar, 442 by 17 over 0..255: a drag pixel by pixel from its start to beyond its
// end writes each position once, in order.
void Leiste::ziehen_erreicht_jede_position_der_leiste() {
  leiste_unter_test t(0, 255, 442, 17);
  t.zeiger.druecken(25);
  for (double x = 25; x <= 460; ++x) {
    t.zeiger.bewegen(x);
  }
  std::vector<int> jede(255);
  for (int i = 0; i < 255; ++i) {
    jede[i] = i + 1;
  }
  QCOMPARE(t.positionen(), jede);
}

// Only the left button starts anything, and only while nothing is held; after the release
// a press is taken again.
void Leiste::nur_ein_druck_des_linken_knopfs() {
  using knopf = leisten_zeiger::knopf;
  for (const double x : {5.0, 45.0, 75.0}) {
    leiste_unter_test t(3);
    QVERIFY(t.zeiger.nimmt_an(knopf::links));
    QVERIFY(!t.zeiger.nimmt_an(knopf::anderer));
    t.zeiger.druecken(x);
    QVERIFY(!t.zeiger.nimmt_an(knopf::links));
    t.zeiger.loslassen();
    QVERIFY(t.zeiger.nimmt_an(knopf::links));
  }
}

QTEST_MAIN(Leiste)
#include "test_leiste.moc"
