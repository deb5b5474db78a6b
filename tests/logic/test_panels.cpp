#include <doctest/doctest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "adresse.h"
#include "panels.h"
#include "referenz.h"
#include "speicher_elemente.h"

// Lists print element by element when a comparison fails.
namespace doctest {
template <typename T>
struct StringMaker<std::vector<T>> {
  static String convert(const std::vector<T>& liste) {
    String text = "{";
    for (std::size_t i = 0; i < liste.size(); ++i) {
      text += (i == 0 ? "" : ", ") + toString(liste[i]);
    }
    return text + "}";
  }
};
}  // namespace doctest

namespace {

// The bit at position 1..32 of an address, computed straight from the octets.
bool bit(const adresse& oktette, int position) {
  const int oktett = oktette[static_cast<std::size_t>((position - 1) / 8)];
  return (oktett >> (7 - (position - 1) % 8)) & 1;
}

// Everything one panel displays, and its texts, must follow from its four octets.
void panel_pruefen(const std::string& name, const speicher_panel& panel, const adresse& oktette,
                   const oktett_texte& hexe, const oktett_texte& bins) {
  INFO("panel ", name);
  for (int p = 1; p <= 32; ++p) {
    CAPTURE(p);
    const bool eins = bit(oktette, p);
    CHECK(panel.ziffern[p].Caption() == (eins ? "1" : "0"));
    CHECK(panel.lampen[p].BrushColor() == (eins ? clRed : clWhite));
  }
  for (int b = 1; b <= 4; ++b) {
    CAPTURE(b);
    const int wert = oktette[static_cast<std::size_t>(b - 1)];
    CHECK(panel.felder[b].Text() == std::to_string(wert));
    CHECK(panel.felder[4 + b].Text() == hex_referenz(wert));
    CHECK(hexe[b] == hex_referenz(wert));
    CHECK(bins[b] == bin_referenz(wert));
  }
}

adresse und(const adresse& a, const adresse& b) {
  return {a[0] & b[0], a[1] & b[1], a[2] & b[2], a[3] & b[3]};
}

// Each test starts from the display elements of a program that has just started.
struct frische_anzeige {
  speicher_panels anzeige;
};

}  // namespace

// Each row runs as a subcase of its own, named after the row, with a fresh display.
TEST_CASE_FIXTURE(frische_anzeige, "laden_zeigt_die_und_verknuepfung") {
  struct fall {
    const char* name;
    adresse ip, maske;
  };
  const fall faelle[] = {
      {"all zero", {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"class C network", {192, 168, 1, 10}, {255, 255, 255, 0}},
      {"mask 0.0.0.0", {10, 20, 30, 40}, {0, 0, 0, 0}},
      {"all 255", {255, 255, 255, 255}, {255, 255, 255, 255}},
      {"bits on one side only", {0x0F, 0xF0, 0xAA, 0x55}, {0xF0, 0x0F, 0x55, 0xAA}},
      {"value 1 and 10", {1, 10, 128, 64}, {255, 255, 192, 255}},
  };
  for (const fall& f : faelle) {
    SUBCASE(f.name) {
      werte_setzen(ip_werte, f.ip);
      werte_setzen(maske_werte, f.maske);

      panels_laden();

      panel_pruefen("IP", anzeige.ip, f.ip, ip_hex, ip_bin);
      panel_pruefen("mask", anzeige.maske, f.maske, maske_hex, maske_bin);
      panel_pruefen("AND", anzeige.und, und(f.ip, f.maske), und_hex, und_bin);
      for (int b = 1; b <= 4; ++b) {
        CAPTURE(b);
        CHECK(und_werte[b] == und(f.ip, f.maske)[static_cast<std::size_t>(b - 1)]);
      }
    }
  }
}

// The lesson's own example, written out as a teacher would read it off the screen.
TEST_CASE_FIXTURE(frische_anzeige, "beispiel_192_168_1_10_mit_maske_255_255_255_0") {
  werte_setzen(ip_werte, {192, 168, 1, 10});
  werte_setzen(maske_werte, {255, 255, 255, 0});
  panels_laden();

  const auto texte = [](const speicher_panel& panel) {
    std::vector<std::string> t;
    for (int i = 1; i <= 8; ++i) {
      t.push_back(panel.felder[i].Text());
    }
    return t;
  };
  const auto rote = [](const speicher_panel& panel) {
    std::vector<int> r;
    for (int p = 1; p <= 32; ++p) {
      if (panel.lampen[p].BrushColor() == clRed) {
        r.push_back(p);
      }
    }
    return r;
  };
  using texte_liste = std::vector<std::string>;
  CHECK(texte(anzeige.ip) == texte_liste{"192", "168", "1", "10", "C0", "A8", "1", "A"});
  CHECK(ip_bin[1] == "11000000");
  CHECK(ip_bin[2] == "10101000");
  CHECK(ip_bin[3] == "00000001");
  CHECK(ip_bin[4] == "00001010");
  CHECK(rote(anzeige.ip) == std::vector<int>{1, 2, 9, 11, 13, 24, 29, 31});
  CHECK(texte(anzeige.maske) == texte_liste{"255", "255", "255", "0", "FF", "FF", "FF", "0"});
  CHECK(rote(anzeige.maske).size() == 24u);
  CHECK(rote(anzeige.maske).back() == 24);
  CHECK(texte(anzeige.und) == texte_liste{"192", "168", "1", "0", "C0", "A8", "1", "0"});
  CHECK(rote(anzeige.und) == std::vector<int>{1, 2, 9, 11, 13, 24});
  CHECK(und_bin[4] == "00000000");
}

TEST_CASE_FIXTURE(frische_anzeige, "erstes_laden_nach_dem_start_fuellt_nur_die_texte") {
  // As the window builds them: digits "0", fields "0", markers white, texts empty.
  for (speicher_panel* panel : {&anzeige.ip, &anzeige.maske, &anzeige.und}) {
    for (int p = 1; p <= 32; ++p) {
      panel->ziffern[p].SetCaption("0");
    }
    for (int i = 1; i <= 8; ++i) {
      panel->felder[i].SetText("0");
    }
  }
  for (oktett_texte* texte : {&ip_hex, &ip_bin, &maske_hex, &maske_bin, &und_hex, &und_bin}) {
    *texte = {};
  }

  panels_laden();

  panel_pruefen("IP", anzeige.ip, {0, 0, 0, 0}, ip_hex, ip_bin);
  panel_pruefen("mask", anzeige.maske, {0, 0, 0, 0}, maske_hex, maske_bin);
  panel_pruefen("AND", anzeige.und, {0, 0, 0, 0}, und_hex, und_bin);
  CHECK(und_werte[1] == 0);
}

TEST_CASE_FIXTURE(frische_anzeige, "maske_wird_nur_bei_roter_ip_lampe_gelesen") {
  werte_setzen(ip_werte, {0x0F, 0, 255, 0xAA});
  werte_setzen(maske_werte, {0xF0, 255, 0, 0xFF});
  panels_laden();

  for (int p = 1; p <= 32; ++p) {
    CAPTURE(p);
    CHECK(anzeige.maske.lampen[p].lesungen == (bit({0x0F, 0, 255, 0xAA}, p) ? 1 : 0));
  }
}

TEST_CASE_FIXTURE(frische_anzeige, "alte_anzeige_hat_keinen_einfluss") {
  for (speicher_panel* panel : {&anzeige.ip, &anzeige.maske, &anzeige.und}) {
    for (int p = 1; p <= 32; ++p) {
      panel->ziffern[p].SetCaption(p % 3 == 0 ? "1" : "x");
      panel->lampen[p].SetBrushColor(p % 2 == 0 ? clRed : 0x123456);
    }
    for (int i = 1; i <= 8; ++i) {
      panel->felder[i].SetText("alt");
    }
  }
  werte_setzen(ip_werte, {172, 16, 5, 4});
  werte_setzen(maske_werte, {255, 240, 0, 0});

  panels_laden();

  panel_pruefen("IP", anzeige.ip, {172, 16, 5, 4}, ip_hex, ip_bin);
  panel_pruefen("mask", anzeige.maske, {255, 240, 0, 0}, maske_hex, maske_bin);
  panel_pruefen("AND", anzeige.und, {172, 16, 0, 0}, und_hex, und_bin);
}

TEST_CASE_FIXTURE(frische_anzeige, "zweites_laden_aendert_nichts") {
  werte_setzen(ip_werte, {10, 0, 0, 1});
  werte_setzen(maske_werte, {255, 0, 0, 0});
  panels_laden();
  const speicher_panels::schnappschuss vorher = anzeige.aufnehmen();

  panels_laden();

  CHECK(anzeige.aufnehmen() == vorher);
}

TEST_CASE_FIXTURE(frische_anzeige, "laden_laesst_eingaben_und_beschriftungen") {
  for (int i = 1; i <= 8; ++i) {
    anzeige.ip.texte[i].SetCaption("Beschriftung " + std::to_string(i));
  }
  werte_setzen(ip_werte, {1, 2, 3, 4});
  werte_setzen(maske_werte, {5, 6, 7, 8});

  panels_laden();

  for (int b = 1; b <= 4; ++b) {
    CAPTURE(b);
    CHECK(ip_werte[b] == b);
    CHECK(maske_werte[b] == 4 + b);
  }
  for (int i = 1; i <= 8; ++i) {
    CAPTURE(i);
    CHECK(anzeige.ip.texte[i].Caption() == "Beschriftung " + std::to_string(i));
    CHECK(anzeige.maske.texte[i].Caption() == std::string());
  }
}
