#pragma once

#include <cstdio>
#include <string>

// A Windows text as a JSON string, ASCII only: what the test clients print for the tests to
// read. A null text is the empty string.
inline std::string json_text(const wchar_t* text) {
  std::string ergebnis = "\"";
  for (const wchar_t* z = text; z && *z; ++z) {
    if (*z == L'"' || *z == L'\\') {
      ergebnis += '\\';
      ergebnis += static_cast<char>(*z);
    } else if (*z >= 0x20 && *z < 0x7F) {
      ergebnis += static_cast<char>(*z);
    } else {
      char kodiert[8];
      std::snprintf(kodiert, sizeof kodiert, "\\u%04x", static_cast<unsigned>(*z));
      ergebnis += kodiert;
    }
  }
  return ergebnis + "\"";
}
