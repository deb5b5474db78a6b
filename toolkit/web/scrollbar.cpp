#include "toolkit/scrollbar.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "fenster.h"

namespace {

// The Windows scroll bar's timing: a held arrow or trough steps once, then again after the
// first delay and at every repeat delay while it is held.
constexpr double erste_verzoegerung = 200;
constexpr double wiederholung = 50;

// A wheel notch in pixels, as Chromium gives it. Smaller turns (a touchpad) add up to a notch.
constexpr double pixel_je_raste = 100;

// The keys the bar answers, by key code from Page Up (33) to Down (40).
constexpr int erster_code = 33;
constexpr std::array tasten{TScrollBar::taste::bild_hoch, TScrollBar::taste::bild_runter,
                            TScrollBar::taste::ende,      TScrollBar::taste::pos1,
                            TScrollBar::taste::links,     TScrollBar::taste::hoch,
                            TScrollBar::taste::rechts,    TScrollBar::taste::runter};

// The bar drawn as the Windows scroll bar (arrow buttons as wide as the bar is high, a thumb
// of the same width, the trough between), with the mouse's, the wheel's and the keys'
// behaviour of that control; touch and pen act as the left button. A native range input over
// it, invisible and untouched by the pointer, holds the keyboard focus and tells screen
// readers the value, the name and the description; a screen reader that adjusts it (a swipe
// with VoiceOver) moves the bar.

struct leisten_fenster final : TWinControl::Fenster {
  explicit leisten_fenster(TScrollBar& leiste) : Fenster(leiste, "div", "leiste") {
    for (const knoten* teil : {&links, &griff, &rechts}) {
      teil->attribut("aria-hidden", "true");
    }
    wert.eigenschaft("type", "range");
    wert.eigenschaft("step", "1");
    const std::string id = "beschreibung" + std::to_string(beschreibung.nummer());
    beschreibung.eigenschaft("id", id);
    beschreibung.schalter("hidden", true);
    wert.attribut("aria-describedby", id);
  }

  ~leisten_fenster() override { anhalten(); }

  bool ereignis(const ::ereignis& e) override {
    switch (e.art) {
      case ::ereignis::druecken:
        druecken(e);
        return true;
      case ::ereignis::bewegen:
        bewegen(e);
        return false;
      case ::ereignis::loslassen:
        loslassen();
        return false;
      case ::ereignis::rad:
        drehen(e);
        return true;
      case ::ereignis::taste:
        return tastendruck(e.wert);
      case ::ereignis::wahl:
      case ::ereignis::eingabe:
        leiste().SetPosition(e.wert);
        return false;
      case ::ereignis::kontextmenue:
        return true;
      default:
        return false;
    }
  }

  // The arrow buttons and the thumb are as wide as the bar is high.
  void groesse_geaendert() override {
    for (const knoten* teil : {&links, &griff, &rechts}) {
      teil->stil("width", px(pfeil_breite()));
    }
    griff_zeigen();
  }

  void griff_zeigen() const { griff.stil("left", px(griff_links())); }

  // The thumb's left edge for the bar's position.
  int griff_links() const {
    const TScrollBar& l = leiste();
    const int spanne = l.Max() - l.Min();
    const int weg = control.Width() - 3 * pfeil_breite();
    return pfeil_breite() +
           (spanne > 0 ? static_cast<int>(std::lround(static_cast<double>(l.Position() - l.Min()) *
                                                      weg / spanne))
                       : 0);
  }

  int pfeil_breite() const { return control.Height(); }

  knoten links{"div", "pfeil links", &element};
  knoten griff{"div", "griff", &element};
  knoten rechts{"div", "pfeil rechts", &element};
  knoten wert{"input", "wert", &element};
  knoten beschreibung{"div", "", &element};
  std::pair<int, int> bereich_gezeigt{0, -1};

 private:
  enum class teil { keins, links, rinne_links, griff, rinne_rechts, rechts };

  TScrollBar& leiste() const { return static_cast<TScrollBar&>(control); }

  // x in the bar's own pixels, whatever the page's zoom or scaling: measured against the
  // bar's place on the screen, taken when the button went down.
  double x_von(const ::ereignis& e) const {
    return (e.x - ort_links_) * control.Width() / ort_breite_;
  }

  teil teil_bei(double x) const {
    const int griff_x = griff_links();
    if (x < pfeil_breite()) {
      return teil::links;
    }
    if (x >= control.Width() - pfeil_breite()) {
      return teil::rechts;
    }
    if (x < griff_x) {
      return teil::rinne_links;
    }
    return x < griff_x + pfeil_breite() ? teil::griff : teil::rinne_rechts;
  }

  void druecken(const ::ereignis& e) {
    if (e.knopf != 0 || gedrueckt_ != teil::keins) {
      return;
    }
    wert.fokus();
    ort_links_ = element.links_auf_dem_schirm();
    ort_breite_ = std::max(element.breite_auf_dem_schirm(), 1.0);
    element.zeiger_fangen(e.zeiger);
    x_ = x_von(e);
    gedrueckt_ = teil_bei(x_);
    if (gedrueckt_ == teil::griff) {
      griff_abstand_ = x_ - griff_links();
      griff.attribut("data-gedrueckt", "");
      return;
    }
    zeigen_gedrueckt(true);
    schritt();
    timer_ = emscripten_set_timeout(&leisten_fenster::wiederholen, erste_verzoegerung, this);
  }

  void bewegen(const ::ereignis& e) {
    if (gedrueckt_ == teil::keins) {
      return;
    }
    x_ = x_von(e);
    if (gedrueckt_ == teil::griff) {
      ziehen();
    } else {
      zeigen_gedrueckt(teil_bei(x_) == gedrueckt_);
    }
  }

  // Every position the thumb passes is written.
  void ziehen() {
    TScrollBar& l = leiste();
    const int weg = std::max(control.Width() - 3 * pfeil_breite(), 1);
    const double verschoben = x_ - griff_abstand_ - pfeil_breite();
    l.SetPosition(l.Min() + static_cast<int>(std::lround(verschoben * (l.Max() - l.Min()) / weg)));
  }

  void loslassen() {
    if (gedrueckt_ == teil::griff) {
      griff.attribut_weg("data-gedrueckt");
    }
    zeigen_gedrueckt(false);
    anhalten();
    gedrueckt_ = teil::keins;
  }

  void anhalten() {
    if (timer_) {
      emscripten_clear_timeout(timer_);
      timer_ = 0;
    }
  }

  static void wiederholen(void* daten) {
    auto* fenster = static_cast<leisten_fenster*>(daten);
    fenster->schritt();
    fenster->timer_ = emscripten_set_timeout(&leisten_fenster::wiederholen, wiederholung, daten);
  }

  // One step of the held part, while the pointer is over it; in the trough, until the thumb
  // has reached the pointer.
  void schritt() {
    if (teil_bei(x_) != gedrueckt_) {
      return;
    }
    const bool zurueck = gedrueckt_ == teil::links || gedrueckt_ == teil::rinne_links;
    leiste().ausfuehren(zurueck ? TScrollBar::aktion::zurueck : TScrollBar::aktion::vor);
  }

  // A held arrow button looks pressed while the pointer is over it.
  void zeigen_gedrueckt(bool gedrueckt) const {
    if (gedrueckt_ != teil::links && gedrueckt_ != teil::rechts) {
      return;
    }
    const knoten& pfeil = gedrueckt_ == teil::links ? links : rechts;
    if (gedrueckt) {
      pfeil.attribut("data-gedrueckt", "");
    } else {
      pfeil.attribut_weg("data-gedrueckt");
    }
  }

  // The wheel's delta in notches, towards the user positive. deltaMode 0 is pixels, 1 lines,
  // 2 pages. In lines a notch comes as one event of as many lines as the system scrolls for it
  // (Firefox: 3, which it doubles by default); less than a line adds up.
  static double rasten(const ::ereignis& e) {
    switch (e.knopf) {
      case 0:
        return e.x / pixel_je_raste;
      case 1:
        return std::abs(e.x) >= 1 ? std::copysign(1.0, e.x) : e.x;
      default:
        return e.x;
    }
  }

  // A notch of a wheel that reports less (some systems give 53 pixels) is still one step: a
  // third of a notch or more counts as a notch at least.
  void drehen(const ::ereignis& e) {
    double gedreht = rasten(e);
    if (std::abs(gedreht) >= 1.0 / 3) {
      gedreht = std::copysign(std::max(std::abs(gedreht), 1.0), gedreht);
    }
    leiste().rad_gedreht(-static_cast<int>(std::lround(gedreht * TScrollBar::raste)));
  }

  // The bar's own keys; the range input's (Up steps up there) are not used.
  bool tastendruck(int code) const {
    const auto index = static_cast<std::size_t>(code - erster_code);
    if (code < erster_code || index >= tasten.size()) {
      return false;
    }
    leiste().ausfuehren(TScrollBar::aktion_der_taste(tasten[index]));
    return true;
  }

  teil gedrueckt_ = teil::keins;
  double x_ = 0;
  double griff_abstand_ = 0;
  double ort_links_ = 0;
  double ort_breite_ = 1;
  long timer_ = 0;
};

leisten_fenster& leiste_von(TWinControl::Fenster& fenster) {
  return static_cast<leisten_fenster&>(fenster);
}

}  // namespace

TScrollBar::TScrollBar(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<leisten_fenster>(*this));
  bereich_zeigen();
}

TScrollBar::~TScrollBar() = default;

// A drag writes the position at every step; the range only when it changes.
void TScrollBar::bereich_zeigen() {
  leisten_fenster& f = leiste_von(fenster());
  if (f.bereich_gezeigt.first != min_ || f.bereich_gezeigt.second != max_) {
    f.bereich_gezeigt = {min_, max_};
    f.wert.eigenschaft("min", std::to_string(min_));
    f.wert.eigenschaft("max", std::to_string(max_));
  }
  f.wert.eigenschaft("value", std::to_string(position_));
  // Chromium tells screen readers of a value that a script sets only through aria-valuenow.
  f.wert.attribut("aria-valuenow", std::to_string(position_));
  f.griff_zeigen();
}

void TScrollBar::zugang_geaendert(zugang art) {
  leisten_fenster& f = leiste_von(fenster());
  if (art == zugang::name && zugangs_name_) {
    f.wert.attribut("aria-label", zugangs_name_());
  } else if (art == zugang::beschreibung && zugangs_beschreibung_) {
    f.beschreibung.text(zugangs_beschreibung_());
  }
}
