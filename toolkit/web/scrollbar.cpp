#include "toolkit/scrollbar.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>

#include "fenster.h"

namespace {

// The Windows scroll bar's timing: a held arrow or trough steps once, then again after the
// first delay and at every repeat delay while it is held.
constexpr double erste_verzoegerung = 200;
constexpr double wiederholung = 50;

// A wheel notch: 100 CSS pixels in Chromium, 3 lines in Firefox. Smaller turns (a touchpad)
// add up to a notch.
constexpr double pixel_je_raste = 100;
constexpr double zeilen_je_raste = 3;

// The bar drawn as the Windows scroll bar (arrow buttons as wide as the bar is high, a thumb
// of the same width, the trough between), with the mouse's, the wheel's and the keys'
// behaviour of that control; touch and pen act as the left button. A native range input over
// it, invisible and untouched by the pointer, holds the keyboard focus and tells screen
// readers the value, the name and the description; a screen reader that adjusts it (a swipe
// with VoiceOver) moves the bar.
struct leisten_fenster final : TWinControl::Fenster {
  leisten_fenster(TScrollBar& leiste, val element) : Fenster(leiste, std::move(element)) {
    for (val* teil : {&links, &griff, &rechts, &wert, &beschreibung}) {
      this->element.call<void>("appendChild", *teil);
    }
    for (val* pfeil : {&links, &rechts, &griff}) {
      pfeil->call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    }
    wert.set("type", std::string("range"));
    wert.set("step", std::string("1"));
    beschreibung.set("id", "beschreibung" + std::to_string(nummer));
    beschreibung.set("hidden", true);
    wert.call<void>("setAttribute", std::string("aria-describedby"),
                    beschreibung["id"].as<std::string>());
  }

  ~leisten_fenster() override { anhalten(); }

  void groesse_geaendert() override { griff_zeigen(); }

  void griff_zeigen() const { griff["style"].set("left", px(griff_links())); }

  void ereignis(const std::string& art, const val& e) override {
    if (art == "pointerdown") {
      druecken(e);
    } else if (art == "pointermove") {
      bewegen(e);
    } else if (art == "pointerup" || art == "pointercancel" || art == "lostpointercapture") {
      loslassen();
    } else if (art == "wheel") {
      drehen(e);
    } else if (art == "keydown") {
      taste(e);
    } else if (art == "input" || art == "change") {
      leiste().SetPosition(std::stoi(wert["value"].as<std::string>()));
    } else if (art == "contextmenu") {
      e.call<void>("preventDefault");
    }
  }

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

  val links = element_machen("div", "pfeil links");
  val griff = element_machen("div", "griff");
  val rechts = element_machen("div", "pfeil rechts");
  val wert = element_machen("input", "wert");
  val beschreibung = element_machen("div", "");

 private:
  enum class teil { keins, links, rinne_links, griff, rinne_rechts, rechts };

  TScrollBar& leiste() const { return static_cast<TScrollBar&>(control); }

  // x in the bar's own pixels, whatever the page's zoom or scaling: measured against the
  // bar's place on the screen, taken when the button went down.
  double x_von(const val& e) const {
    return (e["clientX"].as<double>() - ort_links_) * control.Width() / ort_breite_;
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

  void druecken(const val& e) {
    e.call<void>("preventDefault");
    if (e["button"].as<int>() != 0 || gedrueckt_ != teil::keins) {
      return;
    }
    wert.call<void>("focus", val::object());
    const val ort = element.call<val>("getBoundingClientRect");
    ort_links_ = ort["left"].as<double>();
    ort_breite_ = std::max(ort["width"].as<double>(), 1.0);
    element.call<void>("setPointerCapture", e["pointerId"]);
    x_ = x_von(e);
    gedrueckt_ = teil_bei(x_);
    if (gedrueckt_ == teil::griff) {
      griff_abstand_ = x_ - griff_links();
      griff.call<void>("setAttribute", std::string("data-gedrueckt"), std::string(""));
      return;
    }
    zeigen_gedrueckt(true);
    schritt();
    timer_ = emscripten_set_timeout(&leisten_fenster::wiederholen, erste_verzoegerung, this);
  }

  void bewegen(const val& e) {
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
      griff.call<void>("removeAttribute", std::string("data-gedrueckt"));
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
    TScrollBar& l = leiste();
    const teil unter = teil_bei(x_);
    if (unter != gedrueckt_) {
      return;
    }
    const bool zurueck = gedrueckt_ == teil::links || gedrueckt_ == teil::rinne_links;
    l.SetPosition(l.Position() + (zurueck ? -1 : 1));
  }

  // A held arrow button looks pressed while the pointer is over it.
  void zeigen_gedrueckt(bool gedrueckt) {
    if (gedrueckt_ != teil::links && gedrueckt_ != teil::rechts) {
      return;
    }
    val& pfeil = gedrueckt_ == teil::links ? links : rechts;
    if (gedrueckt) {
      pfeil.call<void>("setAttribute", std::string("data-gedrueckt"), std::string(""));
    } else {
      pfeil.call<void>("removeAttribute", std::string("data-gedrueckt"));
    }
  }

  void drehen(const val& e) {
    e.call<void>("preventDefault");
    const int art = e["deltaMode"].as<int>();
    const double raste = art == 0 ? pixel_je_raste : art == 1 ? zeilen_je_raste : 1;
    const double delta =
        e["deltaY"].as<double>() != 0 ? e["deltaY"].as<double>() : e["deltaX"].as<double>();
    rest_ += delta / raste;
    // A notch of a wheel that reports less (some systems give 53 pixels) is still one step.
    if (std::abs(rest_) < 1 && std::abs(delta) >= raste / 3) {
      rest_ = delta > 0 ? 1 : -1;
    }
    TScrollBar& l = leiste();
    for (; rest_ >= 1; rest_ -= 1) {
      l.SetPosition(l.Position() + 1);
    }
    for (; rest_ <= -1; rest_ += 1) {
      l.SetPosition(l.Position() - 1);
    }
  }

  // Left, Up and Page Up a step down, Right, Down and Page Down a step up, Home and End the
  // ends; the range input's own keys (Up steps up there) are not used.
  void taste(const val& e) {
    const std::string name = e["key"].as<std::string>();
    TScrollBar& l = leiste();
    if (name == "ArrowLeft" || name == "ArrowUp" || name == "PageUp") {
      l.SetPosition(l.Position() - 1);
    } else if (name == "ArrowRight" || name == "ArrowDown" || name == "PageDown") {
      l.SetPosition(l.Position() + 1);
    } else if (name == "Home") {
      l.SetPosition(l.Min());
    } else if (name == "End") {
      l.SetPosition(l.Max());
    } else {
      return;
    }
    e.call<void>("preventDefault");
  }

  teil gedrueckt_ = teil::keins;
  double x_ = 0;
  double griff_abstand_ = 0;
  double ort_links_ = 0;
  double ort_breite_ = 1;
  double rest_ = 0;
  long timer_ = 0;
};

leisten_fenster& leiste_von(TWinControl::Fenster& fenster) {
  return static_cast<leisten_fenster&>(fenster);
}

}  // namespace

TScrollBar::TScrollBar(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<leisten_fenster>(*this, element_machen("div", "leiste")));
  bereich_zeigen();
}

TScrollBar::~TScrollBar() = default;

void TScrollBar::bereich_zeigen() {
  leisten_fenster& f = leiste_von(fenster());
  f.wert.set("min", std::to_string(min_));
  f.wert.set("max", std::to_string(max_));
  f.wert.set("value", std::to_string(position_));
  f.griff_zeigen();
}

void TScrollBar::ZugangGeaendert(zugang art) {
  leisten_fenster& f = leiste_von(fenster());
  if (art == zugang::name && zugangs_name_) {
    f.wert.call<void>("setAttribute", std::string("aria-label"), zugangs_name_());
  } else if (art == zugang::beschreibung && zugangs_beschreibung_) {
    f.beschreibung.set("textContent", zugangs_beschreibung_());
  }
}
