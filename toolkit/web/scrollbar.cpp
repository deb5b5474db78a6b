#include "toolkit/scrollbar.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fenster.h"
#include "toolkit/leistenzeiger.h"

namespace {

// A wheel notch in pixels, as Chromium gives it. Smaller turns (a touchpad) add up to a notch.
constexpr double pixel_je_raste = 100;

// The bar's keys, as the page numbers them (ereignisse.json), by the shared table's names.
std::optional<TScrollBar::taste> taste_von(taste_leiste taste) {
  switch (taste) {
    case taste_leiste::keine:
      return std::nullopt;
    case taste_leiste::links:
      return TScrollBar::taste::links;
    case taste_leiste::rechts:
      return TScrollBar::taste::rechts;
    case taste_leiste::hoch:
      return TScrollBar::taste::hoch;
    case taste_leiste::runter:
      return TScrollBar::taste::runter;
    case taste_leiste::bild_hoch:
      return TScrollBar::taste::bild_hoch;
    case taste_leiste::bild_runter:
      return TScrollBar::taste::bild_runter;
    case taste_leiste::pos1:
      return TScrollBar::taste::pos1;
    case taste_leiste::ende:
      return TScrollBar::taste::ende;
  }
  return std::nullopt;
}

// The bar drawn as the Windows scroll bar, its pointer's behaviour the shared mechanism's
// (leistenzeiger.h), with the wheel's and the keys' behaviour of that control; touch and pen
// act as the left button. A native range input over it, invisible and untouched by the
// pointer, holds the keyboard focus and tells screen readers the value, the name and the
// description; a screen reader that adjusts it (a swipe with VoiceOver) moves the bar.

struct leisten_fenster final : TWinControl::Fenster, leisten_zeiger::umgebung {
  explicit leisten_fenster(TScrollBar& leiste)
      : Fenster(leiste, "div", "leiste"), zeiger(leiste, *this) {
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

  ~leisten_fenster() override { nicht_wecken(); }

  bool ereignis(const ::ereignis& e) override {
    switch (e.art) {
      case ereignis_art::druecken:
        druecken(e);
        return true;
      case ereignis_art::bewegen:
        zeiger.bewegen(x_von(e));
        return false;
      case ereignis_art::loslassen:
        zeiger.loslassen();
        return false;
      case ereignis_art::rad:
        drehen(e);
        return true;
      case ereignis_art::taste:
        return tastendruck(e.wert);
      case ereignis_art::wahl:
      case ereignis_art::eingabe:
        leiste().SetPosition(e.wert);
        return false;
      case ereignis_art::kontextmenue:
        return true;
      default:
        return false;
    }
  }

  void groesse_geaendert() override {
    for (const knoten* teil : {&links, &griff, &rechts}) {
      teil->stil("width", px(zeiger.pfeil_breite()));
    }
    griff_zeigen();
  }

  void griff_zeigen() const { griff.stil("margin-left", px(zeiger.griff_links())); }

  knoten links{"div", "pfeil links", &element};
  knoten griff{"div", "griff", &element};
  knoten rechts{"div", "pfeil rechts", &element};
  knoten wert{"input", "wert", &element};
  knoten beschreibung{"div", "", &element};
  std::pair<int, int> bereich_gezeigt{0, -1};

 private:
  TScrollBar& leiste() const { return static_cast<TScrollBar&>(control); }

  // x in the bar's own pixels, whatever the page's zoom or scaling: measured against the
  // bar's place on the screen, taken when the button went down.
  double x_von(const ::ereignis& e) const {
    return (e.x - ort_links_) * control.Width() / ort_breite_;
  }

  void druecken(const ::ereignis& e) {
    if (!zeiger.nimmt_an(e.knopf == 0 ? leisten_zeiger::knopf::links
                                      : leisten_zeiger::knopf::anderer)) {
      return;
    }
    wert.fokus();
    ort_links_ = element.links_auf_dem_schirm();
    ort_breite_ = std::max(element.breite_auf_dem_schirm(), 1.0);
    element.zeiger_fangen(e.zeiger);
    zeiger.druecken(x_von(e));
  }

  void wecken(int ms) override {
    timer_ = emscripten_set_timeout(vom_browser<&leisten_fenster::geweckt>, ms, this);
  }

  void nicht_wecken() override {
    if (timer_) {
      emscripten_clear_timeout(timer_);
      timer_ = 0;
    }
  }

  static void geweckt(void* daten) {
    auto* fenster = static_cast<leisten_fenster*>(daten);
    fenster->timer_ = 0;
    fenster->zeiger.weiter();
  }

  void gedrueckt_zeigen(leisten_zeiger::teil t, bool gedrueckt) override {
    const knoten& teil = t == leisten_zeiger::teil::griff   ? griff
                         : t == leisten_zeiger::teil::links ? links
                                                            : rechts;
    if (gedrueckt) {
      teil.attribut("data-gedrueckt", "");
    } else {
      teil.attribut_weg("data-gedrueckt");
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
  bool tastendruck(int nummer) const {
    const std::optional<TScrollBar::taste> taste = taste_von(static_cast<taste_leiste>(nummer));
    if (taste) {
      leiste().taste_gedrueckt(*taste);
    }
    return taste.has_value();
  }

  leisten_zeiger zeiger;
  double ort_links_ = 0;
  double ort_breite_ = 1;
  long timer_ = 0;
};

leisten_fenster& leiste_von(TWinControl::Fenster& fenster) {
  return static_cast<leisten_fenster&>(fenster);
}

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TScrollBar& leiste) {
  return new leisten_fenster(leiste);
}

// A drag writes the position at every step; the range only when it changes.
void bereich_zeigen(const TScrollBar& leiste) {
  leisten_fenster& f = leiste_von(leiste.fenster());
  if (f.bereich_gezeigt.first != leiste.Min() || f.bereich_gezeigt.second != leiste.Max()) {
    f.bereich_gezeigt = {leiste.Min(), leiste.Max()};
    f.wert.eigenschaft("min", std::to_string(leiste.Min()));
    f.wert.eigenschaft("max", std::to_string(leiste.Max()));
  }
  const std::string position = std::to_string(leiste.Position());
  f.wert.eigenschaft("value", position);
  // Chromium tells screen readers of a value that a script sets only through aria-valuenow.
  f.wert.attribut("aria-valuenow", position);
  f.griff_zeigen();
}

}  // namespace backend

// The bar's name and description are its range input's; a change is written there, and the
// browser tells screen readers of it.
void leiste_zugang_zeigen(const TScrollBar& leiste, const zugangs_aenderung& aenderung) {
  leisten_fenster& f = leiste_von(leiste.fenster());
  const zugangs_angaben a = leiste.beschreiben();
  if (aenderung.art == zugangs_aenderung::art_t::name) {
    f.wert.attribut("aria-label", a.name);
  } else if (aenderung.art == zugangs_aenderung::art_t::beschreibung) {
    f.beschreibung.text(a.beschreibung);
  }
}
