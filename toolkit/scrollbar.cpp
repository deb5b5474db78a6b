#include "scrollbar.h"

#include <algorithm>
#include <utility>

#include "backend.h"

TScrollBar::TScrollBar(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(backend::machen(*this));
  backend::bereich_zeigen(*this);
}

void TScrollBar::SetMax(int max) {
  max_ = max;
  position_ = std::clamp(position_, min_, max_);
  backend::bereich_zeigen(*this);
}

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) {
    return;
  }
  position_ = position;
  backend::bereich_zeigen(*this);
  ausloesen(OnChange, this);
}

TScrollBar::aktion TScrollBar::aktion_der_taste(taste t) {
  switch (t) {
    case taste::links:
    case taste::hoch:
    case taste::bild_hoch:
      return aktion::zurueck;
    case taste::rechts:
    case taste::runter:
    case taste::bild_runter:
      return aktion::vor;
    case taste::pos1:
      return aktion::anfang;
    case taste::ende:
      return aktion::ende;
  }
  return aktion::vor;
}

// Small and large change are both 1.
void TScrollBar::ausfuehren(aktion a) {
  switch (a) {
    case aktion::zurueck:
      SetPosition(position_ - 1);
      break;
    case aktion::vor:
      SetPosition(position_ + 1);
      break;
    case aktion::anfang:
      SetPosition(min_);
      break;
    case aktion::ende:
      SetPosition(max_);
      break;
  }
}

void TScrollBar::rad_gedreht(int drehung) {
  if ((drehung > 0 && rad_rest_ < 0) || (drehung < 0 && rad_rest_ > 0)) {
    rad_rest_ = 0;
  }
  rad_rest_ += drehung;
  for (; rad_rest_ >= raste; rad_rest_ -= raste) {
    ausfuehren(aktion::zurueck);
  }
  for (; rad_rest_ <= -raste; rad_rest_ += raste) {
    ausfuehren(aktion::vor);
  }
}

void TScrollBar::zugang_setzen(zugangs_quelle name, zugangs_quelle beschreibung) {
  zugangs_name_ = std::move(name);
  zugangs_beschreibung_ = std::move(beschreibung);
  zugang_geaendert(zugang::name);
  zugang_geaendert(zugang::beschreibung);
}

void TScrollBar::zugang_geaendert(zugang art) {
  zugang_melden(art == zugang::name ? zugangs_aenderung::art_t::name
                                    : zugangs_aenderung::art_t::beschreibung);
}

zugangs_angaben TScrollBar::beschreiben() const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::bildlaufleiste;
  a.name = zugangs_name_ ? zugangs_name_() : AccessibleName();
  a.beschreibung = zugangs_beschreibung_ ? zugangs_beschreibung_() : "";
  a.wert = std::to_string(position_);
  return a;
}
