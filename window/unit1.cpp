#include "unit1.h"

#include <QGroupBox>
#include <array>

#include "panels.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"
#include "ui_unit1.h"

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

QFont schrift(QFont basis, const char* familie, int punkte, bool fett) {
  basis.setPointSize(punkte);
  basis.setFamily(QString::fromLatin1(familie));
  basis.setBold(fett);
  return basis;
}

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
QString bit_name(const QGroupBox* box, int position) {
  return QStringLiteral("%1, %2. Block, Bit %3")
      .arg(box->title())
      .arg(block_von(position))
      .arg(zeichen_von(position));
}

// Each label gets its font before its caption, so that it makes its font's size key once, and
// all labels of a kind share one font, so that Qt resolves it once.
void ziffern_bauen(QGroupBox* box, ziffern_reihe& ziffern) {
  const QFont ziffern_schrift = schrift(box->font(), "Arial", 20, true);
  je_bitspalte([&](int p, int x) {
    auto* ziffer = new TLabel(box);
    ziffern[p] = ziffer;
    ziffer->setFont(ziffern_schrift);
    ziffer->setGeometry(x, ziffern_oben, 15, 32);
    ziffer->SetCaption("0");  // sizes the label to its text
    ziffer->setAccessibleName(bit_name(box, p));
  });
}

void lampen_bauen(QGroupBox* box, lampen_reihe& lampen) {
  je_bitspalte([&](int p, int x) {
    auto* marker = new TShape(box);
    lampen[p] = marker;
    marker->setGeometry(x, lampen_oben, lampen_groesse, lampen_groesse);
    marker->SetShape(stRoundRect);
    marker->setAccessibleName(bit_name(box, p) + QStringLiteral(", Lampe"));
  });
}

void texte_bauen(QGroupBox* box, texte_reihe& texte) {
  const QFont texte_schrift = schrift(box->font(), "Arial", 8, false);
  for (int i = 1; i <= felder_je_panel; ++i) {
    const feld_zeile& zeile = feld_zeilen[static_cast<std::size_t>(i - 1)];
    auto* text = new TLabel(box);
    texte[i] = text;
    text->move(zeile.links_beschriftung, zeile.oben);
    text->setFont(texte_schrift);
    text->SetCaption(zeile.beschriftung);
  }
}

void felder_bauen(QGroupBox* box, felder_reihe& felder) {
  QFont fett = box->font();
  fett.setBold(true);
  for (int i = 1; i <= felder_je_panel; ++i) {
    const feld_zeile& zeile = feld_zeilen[static_cast<std::size_t>(i - 1)];
    auto* feld = new TEdit(box);
    // "Subnetzmaske, 2. Block hexadezimal"
    feld->setAccessibleName(QStringLiteral("%1, %2. Block %3")
                                .arg(box->title())
                                .arg((i - 1) % bloecke_je_adresse + 1)
                                .arg(i <= bloecke_je_adresse ? "dezimal" : "hexadezimal"));
    felder[i] = feld;
    feld->move(zeile.links_feld, zeile.oben);
    feld->resize(feld_breite, feld->height());
    feld->setFont(fett);  // before the text, so that it is laid out once
    feld->SetText("0");
    feld->setEnabled(false);
  }
}

void panel_bauen(QGroupBox* box, ziffern_reihe& ziffern, lampen_reihe& lampen, texte_reihe& texte,
                 felder_reihe& felder) {
  ziffern_bauen(box, ziffern);
  lampen_bauen(box, lampen);
  texte_bauen(box, texte);
  felder_bauen(box, felder);
}

// "192.168.1.10"
QString punktiert(const oktett_werte& werte) {
  return QStringLiteral("%1.%2.%3.%4").arg(werte[1]).arg(werte[2]).arg(werte[3]).arg(werte[4]);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>()) {
  ui->setupUi(this);
  leiste_vorlesen();
}

// A screen reader names the scroll bar after the value it edits ("IP-Adresse, 1. Block") and
// describes it with the three addresses, so that a learner on the bar hears the effect of the
// AND. Both are computed when asked for; the listeners run after the handlers, once the choice
// and the panels are up to date.
void TForm1::leiste_vorlesen() {
  TScrollBar* leiste = ui->ScrollBar1;
  leiste->SetZugang(
      [this] {
        const TRadioGroup* adressen = ui->adressen;
        const TRadioGroup* bloecke = ui->bloecke;
        return QStringLiteral("%1, %2").arg(adressen->Items().at(adressen->ItemIndex()).trimmed(),
                                            bloecke->Items().at(bloecke->ItemIndex()));
      },
      [] {
        return QStringLiteral("IP-Adresse %1, Subnetzmaske %2, Ergebnis %3")
            .arg(punktiert(ip_werte), punktiert(maske_werte), punktiert(und_werte));
      });
  // The name follows the choice; the addresses change only where the handlers refresh.
  const auto neuer_name = [leiste] { leiste->ZugangGeaendert(QAccessible::NameChanged); };
  const auto neue_adressen = [leiste] { leiste->ZugangGeaendert(QAccessible::DescriptionChanged); };
  connect(ui->adressen, &TRadioGroup::OnClick, leiste, neuer_name);
  connect(ui->bloecke, &TRadioGroup::OnClick, leiste, neuer_name);
  connect(leiste, &TScrollBar::OnChange, leiste, neue_adressen);
  connect(ui->Button1, &TButton::OnClick, leiste, neue_adressen);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject* /*Sender*/) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    ip_werte[b] = 0;
    ip_hex[b].clear();
    ip_bin[b].clear();
  }
  panel_bauen(ui->ip_adresse, ip_ziffern, ip_lampen, ip_texte, ip_felder);
  panel_bauen(ui->subnetzmaske, maske_ziffern, maske_lampen, maske_texte, maske_felder);
  panel_bauen(ui->und_ergebnis, und_ziffern, und_lampen, und_texte, und_felder);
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

void TForm1::ScrollBar1Change(QObject* /*Sender*/) {
  if (oktett_werte* werte = gewaehlte_adresse(ui->adressen->ItemIndex())) {
    (*werte)[ui->bloecke->ItemIndex() + 1] = ui->ScrollBar1->Position();
  }
  laden();
}

// Loads the chosen value into the scroll bar; its change event stores and refreshes.
void TForm1::bloeckeClick(QObject* /*Sender*/) {
  if (const oktett_werte* werte = gewaehlte_adresse(ui->adressen->ItemIndex())) {
    ui->ScrollBar1->SetPosition((*werte)[ui->bloecke->ItemIndex() + 1]);
  }
}

// Another address starts at its first block.
void TForm1::adressenClick(QObject* /*Sender*/) {
  if (const oktett_werte* werte = gewaehlte_adresse(ui->adressen->ItemIndex())) {
    ui->bloecke->SetItemIndex(0);
    ui->ScrollBar1->SetPosition((*werte)[ui->bloecke->ItemIndex() + 1]);
  }
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  for (int b = 1; b <= bloecke_je_adresse; ++b) {
    ip_werte[b] = 0;
    maske_werte[b] = 0;
  }
  ui->ScrollBar1->SetPosition(0);
  laden();
}

void TForm1::Button2Click(QObject* /*Sender*/) {
  Close();
}
