#include "direkt_schreiben.h"

#include "oktett_texte.h"

void direkt_schreiben(ziffern_reihe& ziffern, lampen_reihe& lampen, felder_reihe& felder,
                      const oktett_werte& werte) {
  for (int p = 1; p <= bits_je_adresse; ++p) {
    const bool eins = (werte[block_von(p)] >> (bits_je_block - zeichen_von(p))) & 1;
    ziffern[p]->SetCaption(eins ? "1" : "0");
    lampen[p]->SetBrushColor(eins ? clRed : clWhite);
  }
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    felder[b]->SetText(dezimal_text(werte[b]));
    felder[bloecke_je_adresse + b]->SetText(hex_text(werte[b]));
  }
}
