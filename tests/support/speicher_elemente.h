#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "anzeige.h"
#include "panels.h"
#include "reihe.h"

// Display elements held in memory: each keeps exactly what was last written. Texts are built
// as strings before they are assigned: assigning a string_view directly trips a false
// -Wrestrict in GCC 12's optimised builds.

class speicher_beschriftung final : public beschriftung {
 public:
  void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
  const std::string& Caption() const override { return caption_; }

 private:
  std::string caption_;
};

class speicher_textfeld final : public textfeld {
 public:
  void SetText(std::string_view text) override { text_ = std::string(text); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class speicher_lampe final : public lampe {
 public:
  void SetBrushColor(TColor color) override { color_ = color; }
  TColor BrushColor() const override {
    ++lesungen;
    return color_;
  }

  // Counts reads, so that a test can tell whether the refresh looked at this marker.
  mutable int lesungen = 0;

 private:
  TColor color_ = clWhite;
};

// One panel's display elements, hung into that panel's reference arrays.
struct speicher_panel {
  reihe<speicher_beschriftung, bits_je_adresse> ziffern;
  reihe<speicher_lampe, bits_je_adresse> lampen;
  reihe<speicher_beschriftung, felder_je_panel> texte;
  reihe<speicher_textfeld, felder_je_panel> felder;

  void einhaengen(ziffern_reihe& z, lampen_reihe& l, texte_reihe& t, felder_reihe& f) {
    for (int p = 1; p <= bits_je_adresse; ++p) {
      z[p] = &ziffern[p];
      l[p] = &lampen[p];
    }
    for (int i = 1; i <= felder_je_panel; ++i) {
      t[i] = &texte[i];
      f[i] = &felder[i];
    }
  }
};

// All three panels in memory, in the state of a program that has just started.
struct speicher_panels {
  speicher_panel ip, maske, und;

  speicher_panels() {
    ip.einhaengen(ip_ziffern, ip_lampen, ip_texte, ip_felder);
    maske.einhaengen(maske_ziffern, maske_lampen, maske_texte, maske_felder);
    und.einhaengen(und_ziffern, und_lampen, und_texte, und_felder);
    ip_werte = {};
    maske_werte = {};
  }

  // Every caption, colour and field text of the three panels, in one comparable list.
  using schnappschuss = std::vector<std::string>;
  schnappschuss aufnehmen() const {
    schnappschuss s;
    for (const speicher_panel* panel : {&ip, &maske, &und}) {
      for (int p = 1; p <= bits_je_adresse; ++p) {
        s.push_back(panel->ziffern[p].Caption());
        s.push_back(std::to_string(panel->lampen[p].BrushColor()));
      }
      for (int i = 1; i <= felder_je_panel; ++i) {
        s.push_back(panel->texte[i].Caption());
        s.push_back(panel->felder[i].Text());
      }
    }
    return s;
  }
};
