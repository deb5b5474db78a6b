// The Windows scroll bar's pointer mechanism on a real bar, driven as a backend drives it, with
// a timer whose clock the test moves on: the whole of a hold takes no real time.
#include <doctest/doctest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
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
  std::string schreibzeiten() const {
    std::string texte;
    for (const auto& [zeit, position] : geschrieben) {
      texte.append(texte.empty() ? "" : " ").append(std::to_string(zeit)).append(":");
      texte.append(std::to_string(position));
    }
    return texte;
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

// Each row of a table runs as a subcase of its own, named after the row, on a bar of its own.

// The edges of each part, with the thumb at the start, in the middle and at the end, and on a
// bar whose range is a single value.
TEST_CASE("teil_unter_dem_zeiger") {
  struct fall {
    const char* name;
    int max, position;
    double x;
    teil erwartet;
    int griff_links;
  };
  const fall faelle[] = {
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
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      leiste_unter_test t(f.position, f.max);
      CHECK(t.zeiger.griff_links() == f.griff_links);
      CHECK(t.zeiger.teil_bei(f.x) == f.erwartet);
    }
  }
}

// Each row starts at time 0; the writes as "time:position".
TEST_CASE("gehalten_wiederholt") {
  struct fall {
    const char* name;
    int position;
    std::vector<handlung> handlungen;
    std::string geschrieben;
  };
  const fall faelle[] = {
      {"rechter pfeil: sofort, nach 200, dann alle 50, bis zum loslassen",
       0,
       {druck(95), warte(300), los(), warte(500)},
       "0:1 200:2 250:3 300:4"},
      {"linker pfeil zurueck", 7, {druck(5), warte(260), los(), warte(500)}, "0:6 200:5 250:4"},
      {"am ende des bereichs bleibt er stehen", 5, {druck(95), warte(1000)}, "0:6 200:7"},
      {"am anfang des bereichs bleibt er stehen", 1, {druck(5), warte(1000)}, "0:0"},
      {"zeiger verlaesst den pfeil und kehrt zurueck",
       0,
       {druck(95), warte(100), zug(50), warte(200), zug(95), warte(100)},
       "0:1 350:2 400:3"},
      {"auf dem anderen pfeil geht er nicht zurueck", 3, {druck(95), zug(5), warte(500)}, "0:4"},
      {"neuer druck beginnt mit 200 ms",
       0,
       {druck(95), warte(220), los(), druck(5), warte(200)},
       "0:1 200:2 220:1 420:0"},
      {"rinne rechts, bis der griff den zeiger erreicht",
       0,
       {druck(55), warte(1000)},
       "0:1 200:2 250:3 300:4"},
      {"rinne links, bis der griff den zeiger erreicht",
       7,
       {druck(25), warte(1000)},
       "0:6 200:5 250:4 300:3 350:2 400:1"},
      {"rinne: der griff folgt dem zeiger weiter",
       0,
       {druck(55), warte(300), zug(75), warte(500)},
       "0:1 200:2 250:3 300:4 350:5 400:6"},
      {"rinne: zeiger auf der anderen seite des griffs",
       3,
       {druck(75), warte(100), zug(15), warte(500)},
       "0:4"},
      {"ein zweiter druck, solange einer gehalten wird, zaehlt nicht",
       3,
       {druck(95), druck(5), warte(200), los()},
       "0:4 200:5"},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      leiste_unter_test t(f.position);
      t.spielen(f.handlungen);
      CHECK(t.schreibzeiten() == f.geschrieben);
      // Held, the bar keeps waking, at an end too; released, it waits for nothing.
      const auto letzte =
          std::find_if(f.handlungen.rbegin(), f.handlungen.rend(), [](const handlung& h) {
            return h.art == handlung::druecken || h.art == handlung::loslassen;
          });
      CHECK(t.faellig.has_value() == (letzte->art == handlung::druecken));
    }
  }
}

// The look of the pressed part after the press, a move and the release; no other part changes.
TEST_CASE("gedrueckt_aussehen") {
  struct fall {
    const char* name;
    double druck_x, zug_x;
    aussehen_folge aussehen;
  };
  const fall faelle[] = {
      {"rechter pfeil, zeiger bleibt darauf", 95, 91, folge(teil::rechts, true, true, false)},
      {"rechter pfeil, zeiger in die rinne", 95, 50, folge(teil::rechts, true, false, false)},
      {"linker pfeil, zeiger auf den anderen", 5, 95, folge(teil::links, true, false, false)},
      {"griff, gezogen", 45, 70, folge(teil::griff, true, true, false)},
      {"rinne: sieht nie gedrueckt aus", 75, 80, aussehen_folge(3)},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      leiste_unter_test t(3);
      aussehen_folge gesehen;
      t.zeiger.druecken(f.druck_x);
      gesehen.push_back(t.gezeigt);
      t.zeiger.bewegen(f.zug_x);
      gesehen.push_back(t.gezeigt);
      t.zeiger.loslassen();
      gesehen.push_back(t.gezeigt);
      CHECK(gesehen == f.aussehen);
    }
  }
}

// Moves one after the other after a press on the thumb; the positions each one wrote.
TEST_CASE("griff_ziehen") {
  std::vector<double> nach_rechts;
  for (double x = 16; x <= 95; ++x) {
    nach_rechts.push_back(x);
  }
  std::vector<double> nach_links;
  for (double x = 84; x >= 0; --x) {
    nach_links.push_back(x);
  }
  struct fall {
    const char* name;
    int max, position;
    double druck_x;
    std::vector<double> zuege;
    std::vector<int> geschrieben;
  };
  const fall faelle[] = {
      {"nach rechts, jede position auf dem weg", 7, 0, 15, nach_rechts, {1, 2, 3, 4, 5, 6, 7}},
      {"nach links, jede position auf dem weg", 7, 7, 85, nach_links, {6, 5, 4, 3, 2, 1, 0}},
      {"ueber die enden hinaus", 7, 3, 45, {500, -500, -600}, {7, 0}},
      {"am linken rand gefasst", 7, 3, 40, {40, 44, 45, 46}, {4}},
      {"am rechten rand gefasst", 7, 3, 49.5, {49.5, 44.5, 44.25}, {2}},
      {"ein wert: nichts zu schreiben", 0, 0, 15, {50, 95, -5}, {}},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      leiste_unter_test t(f.position, f.max);
      t.zeiger.druecken(f.druck_x);
      for (const double x : f.zuege) {
        t.zeiger.bewegen(x);
      }
      t.zeiger.loslassen();
      t.warten(1000);
      CHECK(t.positionen() == f.geschrieben);
    }
  }
}

// The window's bar, 442 by 17 over 0..255: a drag pixel by pixel from its start to beyond its
// end writes each position once, in order.
TEST_CASE("ziehen_erreicht_jede_position_der_leiste") {
  leiste_unter_test t(0, 255, 442, 17);
  t.zeiger.druecken(25);
  for (double x = 25; x <= 460; ++x) {
    t.zeiger.bewegen(x);
  }
  std::vector<int> jede(255);
  for (int i = 0; i < 255; ++i) {
    jede[i] = i + 1;
  }
  CHECK(t.positionen() == jede);
}

// Only the left button starts anything, and only while nothing is held; after the release
// a press is taken again.
TEST_CASE("nur_ein_druck_des_linken_knopfs") {
  using knopf = leisten_zeiger::knopf;
  for (const double x : {5.0, 45.0, 75.0}) {
    CAPTURE(x);
    leiste_unter_test t(3);
    CHECK(t.zeiger.nimmt_an(knopf::links));
    CHECK(!t.zeiger.nimmt_an(knopf::anderer));
    t.zeiger.druecken(x);
    CHECK(!t.zeiger.nimmt_an(knopf::links));
    t.zeiger.loslassen();
    CHECK(t.zeiger.nimmt_an(knopf::links));
  }
}
