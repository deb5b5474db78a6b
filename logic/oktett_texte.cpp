#include "oktett_texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::string zahl_zu_bin(std::int32_t value, std::int32_t width) {
  // Unsigned so that halving always reaches 0, also for negative values.
  auto rest = static_cast<std::uint32_t>(value);
  std::string ziffern;
  do {
    ziffern += (rest % 2 == 1) ? '1' : '0';
    rest /= 2;
  } while (rest != 0);
  std::reverse(ziffern.begin(), ziffern.end());
  const auto n = static_cast<std::int32_t>(ziffern.size());
  if (width > n) {
    ziffern.insert(0, static_cast<std::size_t>(width - n), '0');
  }
  return ziffern;
}

std::int32_t bin_zu_zahl(std::string text) {
  double summe = 0.0;
  double gewicht = 1.0;  // 2.0 to the power i, exact: doubling a power of two rounds nothing
  const std::size_t laenge = text.size();
  for (std::size_t i = 0; i < laenge; ++i, gewicht *= 2.0) {
    if (text[laenge - 1 - i] == '1') {
      summe += gewicht;
    }
  }
  // Converting a double outside the int32 range is undefined, so such sums saturate.
  constexpr auto groesste = std::numeric_limits<std::int32_t>::max();
  if (summe >= static_cast<double>(groesste)) {
    return groesste;
  }
  return static_cast<std::int32_t>(std::lround(summe));
}

namespace {

std::string zahl_text(std::int32_t value, int basis) {
  char puffer[16];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, value, basis);
  return std::string(puffer, ergebnis.ptr);
}

}  // namespace

std::string dezimal_text(std::int32_t value) {
  return zahl_text(value, 10);
}

std::string hex_text(std::int32_t value) {
  std::string text = zahl_text(value, 16);
  for (char& ziffer : text) {
    if (ziffer >= 'a' && ziffer <= 'f') {
      ziffer = static_cast<char>(ziffer - 'a' + 'A');
    }
  }
  return text;
}
