#pragma once

#include <array>
#include <cstddef>

#include "panels.h"

// An address as a test writes it down: its four octets, {192, 168, 1, 10}.
using adresse = std::array<int, 4>;

inline void werte_setzen(oktett_werte& werte, const adresse& oktette) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    werte[b] = oktette[static_cast<std::size_t>(b - 1)];
  }
}
