#pragma once

#include <cstdint>
#include <string>

#include "anzeige.h"
#include "reihe.h"

// The program's state: for each panel (IP address, subnet mask, AND result) its four octet
// values, their texts and the display elements that show them. The input handlers write
// ip_werte and maske_werte; panels_laden derives everything else from them.

inline constexpr int bloecke_je_adresse = 4;
inline constexpr int bits_je_block = 8;
inline constexpr int bits_je_adresse = bloecke_je_adresse * bits_je_block;
// Fields 1..4 show blocks 1..4 in decimal, fields 5..8 the same blocks in hexadecimal.
inline constexpr int felder_je_panel = 2 * bloecke_je_adresse;

using oktett_werte = reihe<std::int32_t, bloecke_je_adresse>;
using oktett_texte = reihe<std::string, bloecke_je_adresse>;
using ziffern_reihe = reihe<beschriftung*, bits_je_adresse>;
using lampen_reihe = reihe<lampe*, bits_je_adresse>;
using texte_reihe = reihe<beschriftung*, felder_je_panel>;
using felder_reihe = reihe<textfeld*, felder_je_panel>;

extern oktett_werte ip_werte, maske_werte, und_werte;
extern oktett_texte ip_hex, maske_hex, und_hex;
extern oktett_texte ip_bin, maske_bin, und_bin;
extern ziffern_reihe ip_ziffern, maske_ziffern, und_ziffern;
extern lampen_reihe ip_lampen, maske_lampen, und_lampen;
extern texte_reihe ip_texte, maske_texte, und_texte;
extern felder_reihe ip_felder, maske_felder, und_felder;

// Block 1..4 of bit position 1..32, and the character 1..8 of that block's binary text.
constexpr int block_von(int position) {
  return (position - 1) / bits_je_block + 1;
}
constexpr int zeichen_von(int position) {
  return (position - 1) % bits_je_block + 1;
}

// Redisplays all three panels from ip_werte and maske_werte. The AND panel is read off the
// two input panels' markers, so the display shows the AND happening bit by bit.
void panels_laden();
