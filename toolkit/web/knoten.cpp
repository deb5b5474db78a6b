#include "knoten.h"

// The functions of knoten.js.
extern "C" {
int js_anfangen();
int js_uebernehmen(int nummer, const char* tag, const char* klasse);
void js_neu(int nummer, const char* tag, const char* klasse, int eltern, const char* stil, int vor);
void js_gebaut();
void js_weg(int nummer);
void js_attribut(int nummer, const char* name, const char* wert);
void js_attribut_weg(int nummer, const char* name);
void js_eigenschaft(int nummer, const char* name, const char* wert);
void js_text(int nummer, const char* text);
void js_schalter(int nummer, const char* name, int an);
void js_stil(int nummer, const char* name, const char* wert);
void js_ort(int nummer, int links, int oben, int breite, int hoehe);
void js_fokus(int nummer);
void js_zeiger_fangen(int nummer, int zeiger);
double js_schirm(int nummer, int breite);
void js_titel(const char* titel);
int js_schliessen();
void js_beendet();
}

namespace {

int naechste_nummer = 1;

// 1 while the program builds its form over the one the page shows; -1 until the page is asked,
// as the first element is made.
int uebernahme = -1;

bool uebernimmt() {
  if (uebernahme < 0) {
    uebernahme = js_anfangen();
  }
  return uebernahme == 1;
}

// Whether a write reaches the page, asked of an element made and so after the page was asked:
// while the form is taken over, the page already shows what is written.
bool schreibt() {
  return uebernahme != 1;
}

}  // namespace

int knoten::neue_nummer() {
  return naechste_nummer++;
}

bool knoten::uebernommen(const char* tag, const char* klasse) const {
  return uebernimmt() && js_uebernehmen(nummer_, tag, klasse) != 0;
}

void knoten::machen(const char* tag, const char* klasse, const knoten& eltern, const knoten* vor,
                    const std::string& stil) const {
  js_neu(nummer_, tag, klasse, eltern.nummer_, stil.c_str(), vor ? vor->nummer_ : 0);
}

knoten::knoten(const char* tag, const char* klasse, const knoten* eltern) : nummer_(neue_nummer()) {
  if (!uebernommen(tag, klasse)) {
    js_neu(nummer_, tag, klasse, eltern ? eltern->nummer_ : 0, nullptr, 0);
  }
}

knoten::~knoten() {
  js_weg(nummer_);
}

void knoten::attribut(const char* name, const std::string& wert) const {
  if (schreibt()) {
    js_attribut(nummer_, name, wert.c_str());
  }
}

void knoten::attribut_weg(const char* name) const {
  if (schreibt()) {
    js_attribut_weg(nummer_, name);
  }
}

void knoten::eigenschaft(const char* name, const std::string& wert) const {
  if (schreibt()) {
    js_eigenschaft(nummer_, name, wert.c_str());
  }
}

void knoten::text(const std::string& text) const {
  if (schreibt()) {
    js_text(nummer_, text.c_str());
  }
}

void knoten::schalter(const char* name, bool an) const {
  if (schreibt()) {
    js_schalter(nummer_, name, an);
  }
}

void knoten::stil(const char* name, const std::string& wert) const {
  if (schreibt()) {
    js_stil(nummer_, name, wert.c_str());
  }
}

void knoten::ort(int links, int oben, int breite, int hoehe) const {
  if (schreibt()) {
    js_ort(nummer_, links, oben, breite, hoehe);
  }
}

void knoten::fokus() const {
  js_fokus(nummer_);
}

void knoten::zeiger_fangen(int zeiger) const {
  js_zeiger_fangen(nummer_, zeiger);
}

double knoten::links_auf_dem_schirm() const {
  return js_schirm(nummer_, 0);
}

double knoten::breite_auf_dem_schirm() const {
  return js_schirm(nummer_, 1);
}

void form_gebaut() {
  if (uebernimmt()) {
    uebernahme = 0;
    js_gebaut();
  }
}

// The page holds the title the form is built with.
void seiten_titel(const std::string& titel) {
  if (!uebernimmt()) {
    js_titel(titel.c_str());
  }
}

bool fenster_schliessen() {
  return js_schliessen() != 0;
}

void beendet_zeigen() {
  js_beendet();
}
