// The rules and sequences the control layer keeps itself, whatever the backend: on the null
// backend, which records what the layer asks of a platform.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/backend.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/groupbox.h"
#include "toolkit/label.h"
#include "toolkit/null/protokoll.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"

namespace {

// What the backend was asked of one control since the last look, hook and detail.
std::vector<std::string> gefragt(const TControl* control) {
  std::vector<std::string> aufrufe;
  for (const null_aufruf& a : null_backend::protokoll()) {
    if (a.control == control) {
      aufrufe.push_back(a.hook + (a.angabe.empty() ? "" : " " + a.angabe));
    }
  }
  null_backend::protokoll().clear();
  return aufrufe;
}

std::vector<std::string> gemeldet(const TControl* control) {
  std::vector<std::string> meldungen;
  for (const null_aufruf& a : null_backend::aufrufe("zugang_geaendert")) {
    if (a.control == control) {
      meldungen.push_back(a.angabe);
    }
  }
  null_backend::protokoll().clear();
  return meldungen;
}

}  // namespace

TEST_CASE("a windowed control is made, then shows its font, then what it stores") {
  TForm form;
  null_backend::protokoll().clear();
  auto* leiste = new TScrollBar(&form);
  CHECK(gefragt(leiste) == std::vector<std::string>{"machen leiste", "schrift_zeigen MS Sans Serif",
                                                    "bereich_zeigen 0..100 0"});
  auto* box = new TGroupBox(&form);
  box->SetCaption("Ausgabe");
  CHECK(gefragt(box) == std::vector<std::string>{"machen box", "schrift_zeigen MS Sans Serif",
                                                 "caption_zeigen Ausgabe"});
}

TEST_CASE("the bar clamps each write, shows it and raises OnChange once a change") {
  TForm form;
  auto* leiste = new TScrollBar(&form);
  leiste->SetMax(255);
  std::vector<int> beim_melden;
  std::vector<TObject*> absender;
  leiste->OnChange = [&](TObject* Sender) {
    beim_melden.push_back(leiste->Position());
    absender.push_back(Sender);
  };
  null_backend::protokoll().clear();
  for (const int position : {300, 255, -4, 0, 17}) {
    leiste->SetPosition(position);
  }
  CHECK(beim_melden == std::vector{255, 0, 17});
  CHECK(absender == std::vector<TObject*>(3, leiste));
  CHECK(gefragt(leiste) == std::vector<std::string>{"bereich_zeigen 0..255 255",
                                                    "bereich_zeigen 0..255 0",
                                                    "bereich_zeigen 0..255 17"});
}

TEST_CASE("the bar's keys: each from the middle of 0..10 and at the ends, where it holds") {
  using taste = TScrollBar::taste;
  struct fall {
    const char* name;
    taste gedrueckt;
    int von;
    int nach;
  };
  const fall faelle[] = {
      {"links", taste::links, 5, 4},
      {"hoch", taste::hoch, 5, 4},
      {"bild hoch", taste::bild_hoch, 5, 4},
      {"rechts", taste::rechts, 5, 6},
      {"runter", taste::runter, 5, 6},
      {"bild runter", taste::bild_runter, 5, 6},
      {"pos1", taste::pos1, 5, 0},
      {"ende", taste::ende, 5, 10},
      {"links am anfang", taste::links, 0, 0},
      {"rechts am ende", taste::rechts, 10, 10},
  };
  for (const fall& f : faelle) {
    INFO(f.name);
    TForm form;
    auto* leiste = new TScrollBar(&form);
    leiste->SetMax(10);
    leiste->SetPosition(f.von);
    int meldungen = 0;
    leiste->OnChange = [&](TObject*) { ++meldungen; };
    leiste->taste_gedrueckt(f.gedrueckt);
    CHECK(leiste->Position() == f.nach);
    CHECK(meldungen == (f.von == f.nach ? 0 : 1));
  }
}

TEST_CASE("the wheel steps by whole notches and keeps the rest of one turned the same way") {
  // Turns in 120ths of a notch, up positive; the positions after each turn, from 100.
  struct fall {
    const char* name;
    std::vector<int> drehungen;
    std::vector<int> positionen;
  };
  const fall faelle[] = {
      {"eine raste hoch", {120}, {99}},
      {"eine raste runter", {-120}, {101}},
      {"zwei rasten auf einmal", {240}, {98}},
      {"halbe rasten summieren sich", {60, 60, 60}, {100, 99, 99}},
      {"zurueck hebt auf", {90, -90, 90}, {100, 100, 100}},
      {"gegenrichtung beginnt neu", {30, -120}, {100, 101}},
      {"kurze raste nach rest der anderen richtung", {-90, 64, 64}, {100, 100, 99}},
      {"rest bleibt nach einem schritt", {150, 90}, {99, 98}},
  };
  for (const fall& f : faelle) {
    INFO(f.name);
    TForm form;
    auto* leiste = new TScrollBar(&form);
    leiste->SetMax(255);
    leiste->SetPosition(100);
    std::vector<int> nach_drehung;
    for (const int drehung : f.drehungen) {
      leiste->rad_gedreht(drehung);
      nach_drehung.push_back(leiste->Position());
    }
    CHECK(nach_drehung == f.positionen);
  }
}

TEST_CASE("a radio group's arrow keys choose round the ends and focus the item chosen") {
  using taste = TRadioGroup::taste;
  struct fall {
    const char* name;
    int gewaehlt;
    taste gedrueckt;
    int neu;
  };
  const fall faelle[] = {
      {"keins gewaehlt, runter", -1, taste::runter, 1},
      {"keins gewaehlt, hoch", -1, taste::hoch, 2},
      {"erstes, links", 0, taste::links, 2},
      {"letztes, rechts", 2, taste::rechts, 0},
      {"mittleres, hoch", 1, taste::hoch, 0},
      {"mittleres, runter", 1, taste::runter, 2},
  };
  for (const fall& f : faelle) {
    INFO(f.name);
    TForm form;
    auto* gruppe = new TRadioGroup(&form);
    gruppe->SetItems({"a", "b", "c"});
    gruppe->SetItemIndex(f.gewaehlt);
    std::vector<int> beim_melden;
    gruppe->OnClick = [&](TObject*) { beim_melden.push_back(gruppe->ItemIndex()); };
    null_backend::protokoll().clear();
    gruppe->taste_gedrueckt(f.gedrueckt);
    CHECK(gruppe->ItemIndex() == f.neu);
    CHECK(beim_melden == std::vector{f.neu});
    CHECK(null_backend::aufrufe("knopf_fokussieren").at(0).angabe == std::to_string(f.neu));
  }
}

TEST_CASE("an arrow key on a group without items does nothing") {
  TForm form;
  auto* gruppe = new TRadioGroup(&form);
  null_backend::protokoll().clear();
  gruppe->taste_gedrueckt(TRadioGroup::taste::runter);
  CHECK(gruppe->ItemIndex() == -1);
  CHECK(gefragt(gruppe).empty());
}

TEST_CASE("a radio group raises OnClick once a change and tells screen readers of two items") {
  TForm form;
  auto* gruppe = new TRadioGroup(&form);
  gruppe->SetItems({"a", "b", "c"});
  gruppe->SetItemIndex(0);
  std::vector<int> beim_melden;
  std::vector<TObject*> absender;
  gruppe->OnClick = [&](TObject* Sender) {
    beim_melden.push_back(gruppe->ItemIndex());
    absender.push_back(Sender);
  };
  null_backend::protokoll().clear();
  gruppe->SetItemIndex(2);
  CHECK(gemeldet(gruppe) == std::vector<std::string>{"zustand 0", "zustand 2"});
  gruppe->SetItemIndex(2);
  CHECK(gefragt(gruppe).empty());
  gruppe->SetItemIndex(1);
  CHECK(beim_melden == std::vector{2, 1});
  CHECK(absender == std::vector<TObject*>(2, gruppe));
}

// A form description may give ItemIndex before Items; neither raises OnClick.
TEST_CASE("a radio group loads without an event and chooses its item once the items are built") {
  TForm form;
  auto* gruppe = new TRadioGroup(&form);
  int meldungen = 0;
  gruppe->OnClick = [&](TObject*) { ++meldungen; };
  null_backend::protokoll().clear();
  gruppe->SetItemIndex(1);
  CHECK(meldungen == 0);  // there is no item 1 yet: nothing is chosen
  CHECK(gefragt(gruppe) == std::vector<std::string>{"knopf_waehlen 1"});
  gruppe->SetItems({"x", "y"});
  CHECK(gruppe->ItemIndex() == 1);
  CHECK(gefragt(gruppe) == std::vector<std::string>{"knoepfe_bauen 2", "knopf_waehlen 1"});
  CHECK(meldungen == 0);
}

TEST_CASE("radio items: one column inside the frame, the height shared evenly") {
  struct fall {
    TRect innen;
    int rand;
    std::size_t index;
    std::size_t anzahl;
    TRect platz;
  };
  const fall faelle[] = {
      {{0, 13, 185, 80}, 8, 0, 2, {8, 13, 169, 40}},
      {{0, 13, 185, 80}, 8, 1, 2, {8, 53, 169, 40}},
      {{2, 20, 100, 61}, 12, 2, 4, {14, 50, 76, 15}},
  };
  for (const fall& f : faelle) {
    CHECK(TRadioGroup::item_flaeche(f.innen, f.rand, f.index, f.anzahl) == f.platz);
  }
}

TEST_CASE("a label sizes itself to its text, as the backend measures it") {
  TForm form;
  auto* label = new TLabel(&form);
  label->SetBounds(10, 20, 0, 0);
  label->SetCaption("Subnetzmaske");
  const TSize gemessen = null_backend::text_groesse(label->Font(), "Subnetzmaske");
  CHECK(label->BoundsRect() == TRect{10, 20, gemessen.Width, gemessen.Height});
  label->SetFont({"Arial", 20, true});
  const TSize gross = null_backend::text_groesse(label->Font(), "Subnetzmaske");
  CHECK(label->BoundsRect() == TRect{10, 20, gross.Width, gross.Height});
}

TEST_CASE("a label's new text is its name or its value to a screen reader, told once") {
  TForm form;
  auto* text = new TLabel(&form);
  auto* ziffer = new TLabel(&form);
  ziffer->SetAccessibleName("IP-Adresse, 1. Block, Bit 1");
  null_backend::protokoll().clear();
  text->SetCaption("dezimal");
  ziffer->SetCaption("1");
  CHECK(gemeldet(text) == std::vector<std::string>{"name"});
  ziffer->SetCaption("0");
  CHECK(gemeldet(ziffer) == std::vector<std::string>{"wert vorher 1"});
  ziffer->SetCaption("0");
  CHECK(gefragt(ziffer).empty());
}

namespace {

TShape::bedeutung rot_ist_eins(TColor fuellung) {
  return fuellung == clRed ? TShape::bedeutung{true, "an"} : TShape::bedeutung{false, "aus"};
}

}  // namespace

TEST_CASE("a shape repaints on a new colour and tells screen readers when its meaning changes") {
  TForm form;
  auto* box = new TGroupBox(&form);
  auto* lampe = new TShape(box);
  lampe->SetBounds(4, 5, 15, 15);
  lampe->SetDeutung(rot_ist_eins);
  null_backend::protokoll().clear();
  lampe->SetBrushColor(clWhite);
  CHECK(gefragt(box).empty());
  lampe->SetBrushColor(clRed);
  CHECK(gefragt(box) == std::vector<std::string>{"ungueltig 4,5 15x15"});
  lampe->SetBrushColor(clRed);
  lampe->SetBrushColor(0x00FF00);
  CHECK(gemeldet(lampe) == std::vector<std::string>{"zustand"});
  lampe->SetBrushColor(clWhite);
  CHECK(gemeldet(lampe).empty());
  CHECK(lampe->BrushColor() == clWhite);
}

TEST_CASE("each control describes itself") {
  TForm form;
  form.SetCaption("Form1");
  auto* box = new TGroupBox(&form);
  box->SetCaption("Ausgabe");
  auto* gruppe = new TRadioGroup(box);
  gruppe->SetCaption("Block");
  gruppe->SetItems({"1. Block", "2. Block"});
  gruppe->SetItemIndex(1);
  auto* leiste = new TScrollBar(&form);
  leiste->SetAccessibleName("Leiste");
  leiste->SetMax(255);
  leiste->SetPosition(192);
  auto* knopf = new TButton(&form);
  knopf->SetCaption("schließen");
  auto* feld = new TEdit(box);
  feld->SetAccessibleName("IP-Adresse, 1. Block dezimal");
  feld->SetText("192");
  auto* lampe = new TShape(box);
  lampe->SetAccessibleName("Bit 1, Lampe");
  lampe->SetDeutung(rot_ist_eins);
  lampe->SetBrushColor(clRed);
  auto* ohne_deutung = new TShape(box);

  using rolle_t = zugangs_angaben::rolle_t;
  struct fall {
    const char* was;
    zugangs_angaben a;
    rolle_t rolle;
    const char* name;
    const char* wert;
    const char* aktion;
    bool angekreuzt;
  };
  const fall faelle[] = {
      {"form", form.beschreiben(), rolle_t::fenster, "Form1", "", "", false},
      {"box", box->beschreiben(), rolle_t::gruppe, "Ausgabe", "", "", false},
      {"radiogruppe", gruppe->beschreiben(), rolle_t::gruppe, "Block", "", "", false},
      {"item", gruppe->item_beschreiben(0), rolle_t::optionsfeld, "1. Block", "", "Auswählen",
       false},
      {"gewaehltes item", gruppe->item_beschreiben(1), rolle_t::optionsfeld, "2. Block", "",
       "Auswählen", true},
      {"leiste", leiste->beschreiben(), rolle_t::bildlaufleiste, "Leiste", "192", "", false},
      {"knopf", knopf->beschreiben(), rolle_t::knopf, "schließen", "", "Drücken", false},
      {"feld", feld->beschreiben(), rolle_t::feld, "IP-Adresse, 1. Block dezimal", "192", "",
       false},
      {"lampe", lampe->beschreiben(), rolle_t::kontrollkaestchen, "Bit 1, Lampe", "", "", true},
      {"lampe ohne deutung", ohne_deutung->beschreiben(), rolle_t::kontrollkaestchen, "", "", "",
       false},
  };
  for (const fall& f : faelle) {
    INFO(f.was);
    CHECK(f.a.rolle == f.rolle);
    CHECK(f.a.name == f.name);
    CHECK(f.a.wert == f.wert);
    CHECK(f.a.aktion == f.aktion);
    CHECK(f.a.angekreuzt == f.angekreuzt);
  }
  CHECK(feld->beschreiben().nur_lesen);
  CHECK(lampe->beschreiben().zustand == "an");
}

TEST_CASE("the bar is named and described by what the window says, computed when asked") {
  TForm form;
  auto* leiste = new TScrollBar(&form);
  leiste->SetAccessibleName("Leiste");
  int gefragt_name = 0;
  null_backend::protokoll().clear();
  leiste->zugang_setzen(
      [&] {
        ++gefragt_name;
        return std::string("IP-Adresse, 1. Block");
      },
      [] { return std::string("IP-Adresse 0.0.0.0"); });
  CHECK(gemeldet(leiste) == std::vector<std::string>{"name", "beschreibung"});
  CHECK(gefragt_name == 0);
  CHECK(leiste->beschreiben().name == "IP-Adresse, 1. Block");
  CHECK(leiste->beschreiben().beschreibung == "IP-Adresse 0.0.0.0");
  CHECK(gefragt_name == 2);
}

TEST_CASE("a field's height is the font's line height and its frame") {
  TForm form;
  auto* feld = new TEdit(&form);
  CHECK(feld->Height() == backend::zeilen_hoehe(feld->Font()) + 8);
  TFont gross = feld->Font();
  gross.Size = 22;
  feld->SetFont(gross);
  CHECK(feld->Height() == backend::zeilen_hoehe(gross) + 8);
  CHECK(backend::zeilen_hoehe(gross) > backend::zeilen_hoehe(TFont{}));
}

TEST_CASE("closing the main form ends the loop; the forms go, then the platform") {
  TForm* haupt = nullptr;
  TForm* andere = nullptr;
  Application.Initialize();
  Application.CreateForm(haupt);
  Application.CreateForm(andere);
  null_backend::in_der_schleife = [&] {
    andere->Close();
    CHECK(null_backend::aufrufe("schleife_beenden").empty());
    haupt->Close();
  };
  null_backend::protokoll().clear();
  CHECK(Application.Run() == 0);
  null_backend::in_der_schleife = nullptr;
  std::vector<std::string> ablauf;
  for (const null_aufruf& a : null_backend::protokoll()) {
    if (a.hook != "loeschen" || a.control == haupt || a.control == andere) {
      ablauf.push_back(a.hook);
    }
  }
  CHECK(ablauf == std::vector<std::string>{"zeigen", "schleife", "schliessen", "schliessen",
                                           "schleife_beenden", "loeschen", "loeschen", "beenden"});
  CHECK(Application.MainForm() == nullptr);
}
