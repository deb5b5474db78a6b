#include "panels.h"

#include "oktett_texte.h"

oktett_werte ip_werte, maske_werte, und_werte;
oktett_texte ip_hex, maske_hex, und_hex;
oktett_texte ip_bin, maske_bin, und_bin;
ziffern_reihe ip_ziffern, maske_ziffern, und_ziffern;
lampen_reihe ip_lampen, maske_lampen, und_lampen;
texte_reihe ip_texte, maske_texte, und_texte;
felder_reihe ip_felder, maske_felder, und_felder;

namespace {

constexpr std::string_view eins = "1";
constexpr std::string_view null = "0";

bool liest_eins(const beschriftung* ziffer) {
  const std::string& caption = ziffer->Caption();
  return caption.size() == 1 && caption[0] == '1';
}
bool ist_rot(const lampe* marker) {
  return marker->BrushColor() == clRed;
}

void felder_schreiben(felder_reihe& felder, const oktett_werte& werte, const oktett_texte& hex) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    felder[b]->SetText(dezimal_text(werte[b]));
  }
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    felder[bloecke_je_adresse + b]->SetText(hex[b]);
  }
}

// An input panel shows its values directly: texts, fields, digits, then markers off digits.
void eingabe_panel_laden(const oktett_werte& werte, oktett_texte& hex, oktett_texte& bin,
                         felder_reihe& felder, ziffern_reihe& ziffern, lampen_reihe& lampen) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    hex[b] = hex_text(werte[b]);
    bin[b] = zahl_zu_bin(werte[b], bits_je_block);
  }
  felder_schreiben(felder, werte, hex);
  for (int p = 1; p <= bits_je_adresse; ++p) {
    const char zeichen = bin[block_von(p)][static_cast<std::size_t>(zeichen_von(p) - 1)];
    ziffern[p]->SetCaption(zeichen == '1' ? eins : null);
  }
  for (int p = 1; p <= bits_je_adresse; ++p) {
    lampen[p]->SetBrushColor(liest_eins(ziffern[p]) ? clRed : clWhite);
  }
}

// The AND panel is derived from what the input panels display: markers, then digits, then
// the binary texts gathered from the digits, then values and fields.
void und_panel_laden() {
  for (int p = 1; p <= bits_je_adresse; ++p) {
    const bool beide_rot = ist_rot(ip_lampen[p]) && ist_rot(maske_lampen[p]);
    und_lampen[p]->SetBrushColor(beide_rot ? clRed : clWhite);
  }
  for (int p = 1; p <= bits_je_adresse; ++p) {
    und_ziffern[p]->SetCaption(ist_rot(und_lampen[p]) ? eins : null);
  }
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    char text[bits_je_block];
    int laenge = 0;
    for (int p = bits_je_block * (b - 1) + 1; p <= bits_je_block * b; ++p) {
      text[laenge++] = liest_eins(und_ziffern[p]) ? '1' : '0';
    }
    und_bin[b].assign(text, static_cast<std::size_t>(laenge));
  }
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    und_werte[b] = bin_zu_zahl(und_bin[b]);
  }
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    und_hex[b] = hex_text(und_werte[b]);
  }
  felder_schreiben(und_felder, und_werte, und_hex);
}

}  // namespace

void panels_laden() {
  eingabe_panel_laden(ip_werte, ip_hex, ip_bin, ip_felder, ip_ziffern, ip_lampen);
  eingabe_panel_laden(maske_werte, maske_hex, maske_bin, maske_felder, maske_ziffern, maske_lampen);
  und_panel_laden();
}
