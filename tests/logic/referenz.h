#pragma once

#include <bitset>
#include <sstream>
#include <string>

// An octet's texts as the standard library writes them, to hold the program's own against:
// capital hexadecimal digits without prefix, and eight binary digits.
inline std::string hex_referenz(int wert) {
  std::ostringstream text;
  text << std::uppercase << std::hex << wert;
  return text.str();
}

inline std::string bin_referenz(int wert) {
  return std::bitset<8>(static_cast<unsigned long long>(wert)).to_string();
}
