#include <cmath>

#include "fenster.h"
#include "schrift_masse.h"
#include "toolkit/backend.h"

namespace {

// The characters of UTF-8 text; what the face's table lacks counts as a question mark.
template <class F>
void je_zeichen(std::string_view text, F mit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int laenge = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t zeichen = laenge == 1 ? byte : byte & (0x7F >> laenge);
    for (int k = 1; k < laenge && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    const char32_t index = zeichen - schrift_erstes_zeichen;
    mit(zeichen >= schrift_erstes_zeichen && index < breiten_normal.size()
            ? index
            : U'?' - schrift_erstes_zeichen);
    i += static_cast<std::size_t>(laenge);
  }
}

}  // namespace

namespace backend {

// From the face's own metrics, made at build time: the program sizes its labels before the
// face has loaded, the same in every browser.
TSize text_groesse(const TFont& font, std::string_view text) {
  const auto& breiten = font.Bold ? breiten_fett : breiten_normal;
  long einheiten = 0;
  je_zeichen(text, [&](char32_t index) { einheiten += breiten[index]; });
  const double pixel_je_einheit = schrift_pixel(font) / static_cast<double>(schrift_em);
  return {
      static_cast<int>(std::ceil(einheiten * pixel_je_einheit)),
      static_cast<int>(std::ceil((schrift_oberlaenge + schrift_unterlaenge) * pixel_je_einheit))};
}

// The face's ascent and descent, as a line of text measures.
int zeilen_hoehe(const TFont& font) {
  return text_groesse(font, "").Height;
}

}  // namespace backend
