#pragma once

#include <cstdint>

#include "panels.h"

// Input values for benchmark step `schritt`, as a drag produces them: the address
// 192.168.1.x behind the mask 255.255.255.0, with x dragged from 0 to 255 and back, one
// step at a time.
inline void naechste_werte(std::int32_t schritt) {
  const std::int32_t x = schritt % 512 < 256 ? schritt % 256 : 255 - schritt % 256;
  ip_werte[1] = 192;
  ip_werte[2] = 168;
  ip_werte[3] = 1;
  ip_werte[4] = x;
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    maske_werte[b] = b < bloecke_je_adresse ? 255 : 0;
  }
}
