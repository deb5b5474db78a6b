#include "toolkit/backend.h"

#include <algorithm>

#include "protokoll.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"

struct TWinControl::Fenster {
  TWinControl& control;
};

namespace null_backend {

std::vector<null_aufruf>& protokoll() {
  static std::vector<null_aufruf> aufrufe;
  return aufrufe;
}

std::vector<null_aufruf> aufrufe(const std::string& hook) {
  std::vector<null_aufruf> gefunden;
  std::copy_if(protokoll().begin(), protokoll().end(), std::back_inserter(gefunden),
               [&](const null_aufruf& a) { return a.hook == hook; });
  return gefunden;
}

std::function<void()> in_der_schleife;

TSize text_groesse(const TFont& font, std::string_view text) {
  return {static_cast<int>(text.size()) * font.Size, 2 * font.Size};
}

}  // namespace null_backend

namespace {

void notieren(std::string hook, const TControl* control = nullptr, std::string angabe = {}) {
  null_backend::protokoll().push_back({std::move(hook), control, std::move(angabe)});
}

TWinControl::Fenster* gemacht(TWinControl& control, const char* art) {
  notieren("machen", &control, art);
  return new TWinControl::Fenster{control};
}

std::string rechteck(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) +
         "x" + std::to_string(r.Height);
}

}  // namespace

namespace backend {

TWinControl::Fenster* machen(TForm& form) {
  return gemacht(form, "form");
}
TWinControl::Fenster* machen(TGroupBox& box) {
  return gemacht(box, "box");
}
TWinControl::Fenster* machen(TRadioGroup& gruppe) {
  return gemacht(gruppe, "radiogruppe");
}
TWinControl::Fenster* machen(TScrollBar& leiste) {
  return gemacht(leiste, "leiste");
}
TWinControl::Fenster* machen(TButton& knopf) {
  return gemacht(knopf, "knopf");
}
TWinControl::Fenster* machen(TEdit& feld) {
  return gemacht(feld, "feld");
}

void loeschen(TWinControl::Fenster* fenster) {
  notieren("loeschen", &fenster->control);
  delete fenster;
}

void* handle(TWinControl::Fenster& fenster) {
  return &fenster;
}

void ungueltig(const TWinControl& control, const TRect& flaeche) {
  notieren("ungueltig", &control, rechteck(flaeche));
}
void platz_zeigen(const TWinControl& control) {
  notieren("platz_zeigen", &control, rechteck(control.BoundsRect()));
}
void schrift_zeigen(const TWinControl& control) {
  notieren("schrift_zeigen", &control, control.Font().Name);
}
void name_zeigen(const TWinControl& control) {
  notieren("name_zeigen", &control, control.Name());
}
void zugangsname_zeigen(const TWinControl& control) {
  notieren("zugangsname_zeigen", &control, control.AccessibleName());
}

void caption_zeigen(const TForm& form) {
  notieren("caption_zeigen", &form, form.Caption());
}
void caption_zeigen(const TGroupBox& box) {
  notieren("caption_zeigen", &box, box.Caption());
}
void caption_zeigen(const TRadioGroup& gruppe) {
  notieren("caption_zeigen", &gruppe, gruppe.Caption());
}
void caption_zeigen(const TButton& knopf) {
  notieren("caption_zeigen", &knopf, knopf.Caption());
}
void text_zeigen(const TEdit& feld) {
  notieren("text_zeigen", &feld, feld.Text());
}
void enabled_zeigen(const TEdit& feld) {
  notieren("enabled_zeigen", &feld, feld.Enabled() ? "an" : "aus");
}
void bereich_zeigen(const TScrollBar& leiste) {
  notieren("bereich_zeigen", &leiste,
           std::to_string(leiste.Min()) + ".." + std::to_string(leiste.Max()) + " " +
               std::to_string(leiste.Position()));
}

void knoepfe_bauen(TRadioGroup& gruppe) {
  notieren("knoepfe_bauen", &gruppe, std::to_string(gruppe.Items().size()));
}
void knopf_waehlen(const TRadioGroup& gruppe, int index) {
  notieren("knopf_waehlen", &gruppe, std::to_string(index));
}
void knopf_fokussieren(const TRadioGroup& gruppe, int index) {
  notieren("knopf_fokussieren", &gruppe, std::to_string(index));
}

void zeigen(TForm& form) {
  notieren("zeigen", &form);
}
// As a platform does, the window reports that it was closed.
void schliessen(TForm& form) {
  notieren("schliessen", &form);
  form.geschlossen();
}

void starten() {
  notieren("starten");
}
bool schleife() {
  notieren("schleife");
  if (null_backend::in_der_schleife) {
    null_backend::in_der_schleife();
  }
  return true;
}
void schleife_beenden() {
  notieren("schleife_beenden");
}
void beenden() {
  notieren("beenden");
}

TSize text_groesse(const TFont& font, std::string_view text) {
  return null_backend::text_groesse(font, text);
}
int zeilen_hoehe(const TFont& font) {
  return font.Size + 5;
}

void zugang_geaendert(const TControl& control, const zugangs_aenderung& aenderung) {
  static constexpr const char* arten[] = {"name", "wert", "beschreibung", "zustand"};
  std::string angabe = arten[static_cast<int>(aenderung.art)];
  if (aenderung.item >= 0) {
    angabe.append(" ").append(std::to_string(aenderung.item));
  }
  if (!aenderung.vorher.empty()) {
    angabe.append(" vorher ").append(aenderung.vorher);
  }
  notieren("zugang_geaendert", &control, angabe);
}
void grafik_entfernt(const TGraphicControl& control) {
  notieren("grafik_entfernt", &control);
}

}  // namespace backend
