#include "leistenzeiger.h"

#include <algorithm>
#include <cmath>

namespace {

// The Windows scroll bar's timing: a held arrow or trough steps once, then again after the
// first delay and at every repeat delay while it is held.
constexpr int erste_verzoegerung = 200;
constexpr int wiederholung = 50;

}  // namespace

leisten_zeiger::leisten_zeiger(TScrollBar& leiste, umgebung& umgebung)
    : leiste_(leiste), umgebung_(umgebung) {}

int leisten_zeiger::griff_links() const {
  const int spanne = leiste_.Max() - leiste_.Min();
  const int weg = leiste_.Width() - 3 * pfeil_breite();
  if (spanne <= 0) {
    return pfeil_breite();
  }
  const double verschoben = static_cast<double>(leiste_.Position() - leiste_.Min()) * weg / spanne;
  return pfeil_breite() + static_cast<int>(std::lround(verschoben));
}

leisten_zeiger::teil leisten_zeiger::teil_bei(double x) const {
  const int griff_x = griff_links();
  if (x < pfeil_breite()) {
    return teil::links;
  }
  if (x >= leiste_.Width() - pfeil_breite()) {
    return teil::rechts;
  }
  if (x < griff_x) {
    return teil::rinne_links;
  }
  return x < griff_x + pfeil_breite() ? teil::griff : teil::rinne_rechts;
}

void leisten_zeiger::druecken(double x) {
  if (!nimmt_an(knopf::links)) {
    return;
  }
  x_ = x;
  gehalten_ = teil_bei(x);
  if (gehalten_ == teil::griff) {
    griff_abstand_ = x - griff_links();
    umgebung_.gedrueckt_zeigen(teil::griff, true);
    return;
  }
  if (pfeil_gehalten()) {
    umgebung_.gedrueckt_zeigen(gehalten_, true);
  }
  schritt();
  umgebung_.wecken(erste_verzoegerung);
}

void leisten_zeiger::bewegen(double x) {
  if (gehalten_ == teil::keins) {
    return;
  }
  x_ = x;
  if (gehalten_ == teil::griff) {
    ziehen();
  } else if (pfeil_gehalten()) {
    umgebung_.gedrueckt_zeigen(gehalten_, teil_bei(x) == gehalten_);
  }
}

void leisten_zeiger::loslassen() {
  if (gehalten_ == teil::griff || pfeil_gehalten()) {
    umgebung_.gedrueckt_zeigen(gehalten_, false);
  }
  umgebung_.nicht_wecken();
  gehalten_ = teil::keins;
}

void leisten_zeiger::weiter() {
  schritt();
  umgebung_.wecken(wiederholung);
}

// One step of the held part, while the pointer is over it; in the trough, until the thumb has
// reached the pointer.
void leisten_zeiger::schritt() {
  if (teil_bei(x_) != gehalten_) {
    return;
  }
  const bool zurueck = gehalten_ == teil::links || gehalten_ == teil::rinne_links;
  leiste_.ausfuehren(zurueck ? TScrollBar::aktion::zurueck : TScrollBar::aktion::vor);
}

void leisten_zeiger::ziehen() {
  const int weg = std::max(leiste_.Width() - 3 * pfeil_breite(), 1);
  const double verschoben = x_ - griff_abstand_ - pfeil_breite();
  const int spanne = leiste_.Max() - leiste_.Min();
  leiste_.SetPosition(leiste_.Min() + static_cast<int>(std::lround(verschoben * spanne / weg)));
}
