#pragma once

#include <cstdint>

#include "panels.h"

// New input values for every benchmark iteration, as a drag produces them.
inline void naechste_werte(std::int32_t schritt) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    ip_werte[b] = (schritt * 37 + b * 11) & 0xFF;
    maske_werte[b] = (schritt * 53 + b * 29) & 0xFF;
  }
}
