#include <doctest/doctest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "oktett_texte.h"
#include "referenz.h"

// Each row of a table runs as a subcase of its own, named after the row: a failure names it,
// and `-sc=NAME` runs it alone.

TEST_CASE("zahl_zu_bin_gibt_die_ziffern") {
  struct fall {
    const char* name;
    std::int32_t wert;
    std::int32_t breite;
    std::string erwartet;
  };
  const fall faelle[] = {
      {"0", 0, 8, "00000000"},
      {"1", 1, 8, "00000001"},
      {"10", 10, 8, "00001010"},
      {"15", 15, 8, "00001111"},
      {"16", 16, 8, "00010000"},
      {"100", 100, 8, "01100100"},
      {"128", 128, 8, "10000000"},
      {"192", 192, 8, "11000000"},
      {"200", 200, 8, "11001000"},
      {"255", 255, 8, "11111111"},
      {"256 keeps all nine digits", 256, 8, "100000000"},
      {"width 0 adds nothing", 5, 0, "101"},
      {"0 at width 0 is one digit", 0, 0, "0"},
      {"width below digit count", 6, 2, "110"},
      {"negative width", 6, -3, "110"},
      {"-1 gives its 32-bit pattern", -1, 8, std::string(32, '1')},
      {"INT32_MIN gives its 32-bit pattern", std::numeric_limits<std::int32_t>::min(), 8,
       "1" + std::string(31, '0')},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      CHECK(zahl_zu_bin(f.wert, f.breite) == f.erwartet);
    }
  }
}

TEST_CASE("jedes_oktett_hat_acht_ziffern_und_kehrt_zurueck") {
  for (std::int32_t wert = 0; wert <= 255; ++wert) {
    CAPTURE(wert);
    const std::string text = zahl_zu_bin(wert, 8);
    REQUIRE(text.size() == 8u);
    REQUIRE(text.find_first_not_of("01") == std::string::npos);
    REQUIRE(bin_zu_zahl(text) == wert);
  }
}

TEST_CASE("bin_zu_zahl_liest_die_einsen") {
  struct fall {
    const char* name;
    std::string text;
    std::int32_t erwartet;
  };
  constexpr auto groesste = std::numeric_limits<std::int32_t>::max();
  const fall faelle[] = {
      {"00000000", "00000000", 0},
      {"00000001", "00000001", 1},
      {"10000000", "10000000", 128},
      {"11000000", "11000000", 192},
      {"10101010", "10101010", 170},
      {"11111111", "11111111", 255},
      {"a letter counts as 0", "1x1", 5},
      {"the digit 2 counts as 0", "2", 0},
      {"empty", "", 0},
      {"31 ones", std::string(31, '1'), groesste},
      {"2^31 saturates", "1" + std::string(31, '0'), groesste},
      {"2000 ones saturate", std::string(2000, '1'), groesste},
      {"long text of small value", std::string(40, '0') + "101", 5},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      CHECK(bin_zu_zahl(f.text) == f.erwartet);
    }
  }
}

TEST_CASE("bin_zu_zahl_laesst_den_text_des_aufrufers") {
  const std::string text = "11000000";
  CHECK(bin_zu_zahl(text) == 192);
  CHECK(text == "11000000");
}

TEST_CASE("dezimal_und_hex") {
  struct fall {
    const char* name;
    std::int32_t wert;
    std::string dezimal;
    std::string hex;
  };
  const fall faelle[] = {
      {"0", 0, "0", "0"},
      {"1", 1, "1", "1"},
      {"10", 10, "10", "A"},
      {"15", 15, "15", "F"},
      {"16", 16, "16", "10"},
      {"100", 100, "100", "64"},
      {"128", 128, "128", "80"},
      {"192", 192, "192", "C0"},
      {"200", 200, "200", "C8"},
      {"255", 255, "255", "FF"},
      {"-10", -10, "-10", "-A"},
      {"largest", 2147483647, "2147483647", "7FFFFFFF"},
      {"smallest", -2147483647 - 1, "-2147483648", "-80000000"},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      CHECK(dezimal_text(f.wert) == f.dezimal);
      CHECK(hex_text(f.wert) == f.hex);
    }
  }
}

// Against the standard library's own conversions: no sign, no leading zero, capital
// hexadecimal digits.
TEST_CASE("kein_oktett_hat_fuehrende_nullen") {
  for (int wert = 0; wert <= 255; ++wert) {
    CAPTURE(wert);
    REQUIRE(dezimal_text(wert) == std::to_string(wert));
    REQUIRE(hex_text(wert) == hex_referenz(wert));
  }
}
