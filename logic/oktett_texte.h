#pragma once

#include <cstdint>
#include <string>

// The three text forms in which the window shows an octet: binary digits, decimal and
// hexadecimal.

// Binary digits of `value`, most significant first, filled on the left with "0" up to
// `width` characters. A value with more digits than `width` keeps all of them. A negative
// value gives the digits of its 32-bit two's-complement pattern.
std::string zahl_zu_bin(std::int32_t value, std::int32_t width);

// Value of the "1" characters of `text` read as an unsigned binary number, the last
// character weighing 1. Any other character counts as 0. A text whose value exceeds the
// 32-bit range gives INT32_MAX.
std::int32_t bin_zu_zahl(std::string text);

// Base 10, no leading zeros: 0 gives "0". A negative value (never an octet) gets a "-".
std::string dezimal_text(std::int32_t value);

// Base 16 with capital letters, as few digits as needed, no prefix: 10 gives "A". A negative
// value (never an octet) gets a "-" before the digits of its magnitude.
std::string hex_text(std::int32_t value);
