#include "oktett_texte.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>

std::string zahl_zu_bin(std::int32_t value, std::int32_t width) {
  // Unsigned so that halving always reaches 0, also for negative values.
  auto rest = static_cast<std::uint32_t>(value);
  const int stellen = std::max(1, static_cast<int>(std::bit_width(rest)));
  // The text is made at its final length, filled with "0", and the digits written from the
  // right: one short string and no reversing or inserting.
  std::string ziffern(static_cast<std::size_t>(std::max(width, stellen)), '0');
  for (auto stelle = ziffern.end(); rest != 0; rest /= 2) {
    *--stelle = (rest % 2 == 1) ? '1' : '0';
  }
  return ziffern;
}

std::int32_t bin_zu_zahl(std::string text) {
  double summe = 0.0;
  double gewicht = 1.0;  // 2.0 to the power i, exact: doubling a power of two rounds nothing
  const std::size_t laenge = text.size();
  for (std::size_t i = 0; i < laenge; ++i, gewicht *= 2.0) {
    // Adding 0 for a "0" keeps the loop free of branches on the digits.
    summe += text[laenge - 1 - i] == '1' ? gewicht : 0.0;
  }
  // Converting a double outside the int32 range is undefined, so such sums saturate.
  constexpr auto groesste = std::numeric_limits<std::int32_t>::max();
  if (summe >= static_cast<double>(groesste)) {
    return groesste;
  }
  return static_cast<std::int32_t>(summe);  // a sum of powers of two: a whole number already
}

namespace {

// The digits of `value` in base `basis`, capital letters above 9, "-" before a negative value.
template <std::uint32_t basis>
std::string zahl_text(std::int32_t value) {
  static constexpr char ziffern[] = "0123456789ABCDEF";
  const bool negativ = value < 0;
  const auto betrag = static_cast<std::uint32_t>(value);
  auto rest = negativ ? 0U - betrag : betrag;
  char puffer[1 + 32];
  char* anfang = std::end(puffer);
  do {
    *--anfang = ziffern[rest % basis];
    rest /= basis;
  } while (rest != 0);
  if (negativ) {
    *--anfang = '-';
  }
  return std::string(anfang, std::end(puffer));
}

}  // namespace

std::string dezimal_text(std::int32_t value) {
  return zahl_text<10>(value);
}

std::string hex_text(std::int32_t value) {
  return zahl_text<16>(value);
}
