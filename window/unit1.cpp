#include "unit1.h"

#include <array>
#include <string>

#include "panels.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"

TForm1* Form1 = nullptr;

namespace {

// Geometry of a panel, in pixels relative to its box.
constexpr int ziffern_oben = 16;
constexpr int lampen_oben = 56;
constexpr int lampen_groesse = 15;
constexpr int erste_spalte = 8;
constexpr int spalten_abstand = 20;
constexpr int block_luecke = 25;  // extra space between the last bit of a block and the next
constexpr int feld_breite = 45;

struct feld_zeile {
  const char* beschriftung;
  int links_beschriftung;
  int links_feld;
  int oben;
};

// Caption label and value field i (1..8): decimal blocks 1..4, then hexadecimal blocks 1..4.
constexpr std::array<feld_zeile, felder_je_panel> feld_zeilen = {{
    {"1. Block Dezimal:", 8, 120, 79},
    {"2. Block Dezimal:", 193, 305, 79},
    {"3. Block Dezimal:", 378, 490, 79},
    {"4. Block Dezimal:", 563, 675, 79},
    {"1. Block Hexadezimal:", 8, 120, 101},
    {"2. Block Hexadezimal:", 193, 305, 101},
    {"3. Block Hexadezimal:", 378, 490, 101},
    {"4. Block Hexadezimal:", 563, 675, 101},
}};

// Calls `bauen(p, x)` for bit positions 1..32 with the left edge x of each bit column.
template <class F>
void je_bitspalte(F bauen) {
  int x = erste_spalte;
  for (int p = 1; p <= bits_je_adresse; ++p) {
    bauen(p, x);
    x += spalten_abstand;
    if (p % bits_je_block == 0) {
      x += block_luecke;
    }
  }
}

// What a screen reader calls a bit: "IP-Adresse, 1. Block, Bit 3", counted from the left.
std::string bit_name(const TGroupBox* box, int position) {
  return box->Caption() + ", " + std::to_string(block_von(position)) + ". Block, Bit " +
         std::to_string(zeichen_von(position));
}

// Each label gets its font before its caption, so that it is measured once.
void ziffern_bauen(TGroupBox* box, ziffern_reihe& ziffern) {
  const TFont ziffern_schrift{"Arial", 20, true};
  je_bitspalte([&](int p, int x) {
    auto* ziffer = new TLabel(box);
    ziffern[p] = ziffer;
    ziffer->SetFont(ziffern_schrift);
    ziffer->SetBounds(x, ziffern_oben, 15, 32);
    ziffer->SetCaption("0");  // sizes the label to its text
    ziffer->SetAccessibleName(bit_name(box, p));
  });
}

// A marker is red for a 1: a screen reader hears it checked.
TShape::bedeutung lampe_lesen(TColor fuellung) {
  return fuellung == clRed ? TShape::bedeutung{true, "rot"} : TShape::bedeutung{false, "weiß"};
}

void lampen_bauen(TGroupBox* box, lampen_reihe& lampen) {
  je_bitspalte([&](int p, int x) {
    auto* marker = new TShape(box);
    lampen[p] = marker;
    marker->SetBounds(x, lampen_oben, lampen_groesse, lampen_groesse);
    marker->SetShape(stRoundRect);
    marker->SetDeutung(lampe_lesen);
    marker->SetAccessibleName(bit_name(box, p) + ", Lampe");
  });
}

void texte_bauen(TGroupBox* box, texte_reihe& texte) {
  const TFont texte_schrift{"Arial", 8, false};
  for (int i = 1; i <= felder_je_panel; ++i) {
    const feld_zeile& zeile = feld_zeilen[static_cast<std::size_t>(i - 1)];
    auto* text = new TLabel(box);
    texte[i] = text;
    text->SetBounds(zeile.links_beschriftung, zeile.oben, 0, 0);
    text->SetFont(texte_schrift);
    text->SetCaption(zeile.beschriftung);
  }
}

void felder_bauen(TGroupBox* box, felder_reihe& felder) {
  TFont fett = box->Font();
  fett.Bold = true;
  for (int i = 1; i <= felder_je_panel; ++i) {
    const feld_zeile& zeile = feld_zeilen[static_cast<std::size_t>(i - 1)];
    auto* feld = new TEdit(box);
    // "Subnetzmaske, 2. Block hexadezimal"
    feld->SetAccessibleName(box->Caption() + ", " +
                            std::to_string((i - 1) % bloecke_je_adresse + 1) + ". Block " +
                            (i <= bloecke_je_adresse ? "dezimal" : "hexadezimal"));
    felder[i] = feld;
    feld->SetFont(fett);  // before the text, so that it is laid out once
    feld->SetBounds(zeile.links_feld, zeile.oben, feld_breite, feld->Height());
    feld->SetText("0");
    feld->SetEnabled(false);
  }
}

void panel_bauen(TGroupBox* box, ziffern_reihe& ziffern, lampen_reihe& lampen, texte_reihe& texte,
                 felder_reihe& felder) {
  ziffern_bauen(box, ziffern);
  lampen_bauen(box, lampen);
  texte_bauen(box, texte);
  felder_bauen(box, felder);
}

// "192.168.1.10"
std::string punktiert(const oktett_werte& werte) {
  std::string text = std::to_string(werte[1]);
  for (int b = 2; b <= bloecke_je_adresse; ++b) {
    text += '.';
    text += std::to_string(werte[b]);
  }
  return text;
}

// An item without the blank some items begin with.
std::string ohne_rand(const std::string& text) {
  const auto anfang = text.find_first_not_of(' ');
  return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

// Runs `danach` after what the event already does.
template <class F>
void nach_dem_ereignis(TNotifyEvent& ereignis, F danach) {
  ereignis = [vorher = std::move(ereignis), danach](TObject* sender) {
    ausloesen(vorher, sender);
    danach();
  };
}

}  // namespace

TForm1::TForm1() {
  formular_laden();
  leiste_vorlesen();
}

// A screen reader names the scroll bar after the value it edits ("IP-Adresse, 1. Block") and
// describes it with the three addresses, so that a learner on the bar hears the effect of the
// AND. Both are computed when asked for; the listeners run after the handlers, once the choice
// and the panels are up to date.
void TForm1::leiste_vorlesen() {
  ScrollBar1->zugang_setzen(
      [this] {
        const auto wahl = [](const TRadioGroup* gruppe) {
          return gruppe->Items().at(static_cast<std::size_t>(gruppe->ItemIndex()));
        };
        return ohne_rand(wahl(adressen)) + ", " + wahl(bloecke);
      },
      [] {
        return "IP-Adresse " + punktiert(ip_werte) + ", Subnetzmaske " + punktiert(maske_werte) +
               ", Ergebnis " + punktiert(und_werte);
      });
  // The name follows the choice; the addresses change only where the handlers refresh.
  nach_dem_ereignis(adressen->OnClick,
                    [this] { ScrollBar1->zugang_geaendert(TScrollBar::zugang::name); });
  nach_dem_ereignis(bloecke->OnClick,
                    [this] { ScrollBar1->zugang_geaendert(TScrollBar::zugang::name); });
  nach_dem_ereignis(ScrollBar1->OnChange,
                    [this] { ScrollBar1->zugang_geaendert(TScrollBar::zugang::beschreibung); });
  nach_dem_ereignis(Button1->OnClick,
                    [this] { ScrollBar1->zugang_geaendert(TScrollBar::zugang::beschreibung); });
}

void TForm1::FormCreate(TObject* /*Sender*/) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    ip_werte[b] = 0;
    ip_hex[b].clear();
    ip_bin[b].clear();
  }
  panel_bauen(ip_adresse, ip_ziffern, ip_lampen, ip_texte, ip_felder);
  panel_bauen(subnetzmaske, maske_ziffern, maske_lampen, maske_texte, maske_felder);
  panel_bauen(und_ergebnis, und_ziffern, und_lampen, und_texte, und_felder);
}

void TForm1::laden() {
  panels_laden();
}

namespace {

// The address that the radio group `adressen` chooses: 0 the IP address, 1 the mask.
oktett_werte* gewaehlte_adresse(int adresse) {
  switch (adresse) {
    case 0:
      return &ip_werte;
    case 1:
      return &maske_werte;
    default:
      return nullptr;
  }
}

}  // namespace

void TForm1::ScrollBar1Change(TObject* /*Sender*/) {
  if (oktett_werte* werte = gewaehlte_adresse(adressen->ItemIndex())) {
    (*werte)[bloecke->ItemIndex() + 1] = ScrollBar1->Position();
  }
  laden();
}

// Loads the chosen value into the scroll bar; its change event stores and refreshes.
void TForm1::bloeckeClick(TObject* /*Sender*/) {
  if (const oktett_werte* werte = gewaehlte_adresse(adressen->ItemIndex())) {
    ScrollBar1->SetPosition((*werte)[bloecke->ItemIndex() + 1]);
  }
}

// Another address starts at its first block.
void TForm1::adressenClick(TObject* /*Sender*/) {
  if (const oktett_werte* werte = gewaehlte_adresse(adressen->ItemIndex())) {
    bloecke->SetItemIndex(0);
    ScrollBar1->SetPosition((*werte)[bloecke->ItemIndex() + 1]);
  }
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    ip_werte[b] = 0;
    maske_werte[b] = 0;
  }
  ScrollBar1->SetPosition(0);
  laden();
}

void TForm1::Button2Click(TObject* /*Sender*/) {
  Close();
}
