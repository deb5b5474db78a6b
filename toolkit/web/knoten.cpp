#include "knoten.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// Emscripten from 3.1.3x includes a runtime function only when the code says it uses it.
#ifdef EM_JS_DEPS
EM_JS_DEPS(knoten, "$UTF8ToString");
#endif

// JavaScript, which the formatter would take for C++.
// clang-format off
// The elements by their numbers; 0 is the page's #programm. Where the page already shows the
// form (made at build time, toolkit/web/form_vorab.js), its elements are taken over, in place of
// new ones, by the numbers its data-nummern gives them in document order. Returns whether it
// does.
EM_JS(int, js_anfangen, (), {
  const programm = document.getElementById("programm");
  Module.elemente = [programm];
  const nummern = programm.getAttribute("data-nummern");
  if (!nummern) return 0;
  const alle = programm.getElementsByTagName("*");
  Module.vorab = [];
  nummern.split(" ").forEach((n, i) => { Module.vorab[n] = alle[i]; });
  return 1;
});
EM_JS(int, js_vorab, (int nummer), { return Module.vorab[nummer] ? 1 : 0; });
EM_JS(void, js_neu, (int nummer, const char* tag, const char* klasse, int eltern,
                     const char* stil, int vor), {
  const el = Module.elemente;
  const vorab = Module.vorab && Module.vorab[nummer];
  if (vorab) {
    if (vorab.localName != UTF8ToString(tag) || vorab.className != UTF8ToString(klasse)) {
      throw new Error("the page's form is not the program's: element " + nummer);
    }
    el[nummer] = vorab;
    return;
  }
  const e = document.createElement(UTF8ToString(tag));
  e.className = UTF8ToString(klasse);
  if (stil) e.style.cssText = UTF8ToString(stil);
  el[eltern].insertBefore(e, vor ? el[vor] : null);
  el[nummer] = e;
});
EM_JS(void, js_gebaut, (), {
  Module.vorab = null;
  Module.elemente[0].removeAttribute("data-nummern");
});
EM_JS(void, js_weg, (int nummer), {
  Module.elemente[nummer].remove();
  delete Module.elemente[nummer];
});
EM_JS(void, js_attribut, (int nummer, const char* name, const char* wert), {
  Module.elemente[nummer].setAttribute(UTF8ToString(name), UTF8ToString(wert));
});
EM_JS(void, js_attribut_weg, (int nummer, const char* name),
      { Module.elemente[nummer].removeAttribute(UTF8ToString(name)); });
EM_JS(void, js_eigenschaft, (int nummer, const char* name, const char* wert),
      { Module.elemente[nummer][UTF8ToString(name)] = UTF8ToString(wert); });
EM_JS(void, js_text, (int nummer, const char* text), {
  const e = Module.elemente[nummer];
  const t = e.lastChild;
  if (t && t.nodeType == Node.TEXT_NODE) {
    t.data = UTF8ToString(text);
  } else {
    e.appendChild(document.createTextNode(UTF8ToString(text)));
  }
});
EM_JS(void, js_schalter, (int nummer, const char* name, int an),
      { Module.elemente[nummer][UTF8ToString(name)] = !!an; });
EM_JS(void, js_stil, (int nummer, const char* name, const char* wert), {
  Module.elemente[nummer].style.setProperty(UTF8ToString(name), UTF8ToString(wert));
});
EM_JS(void, js_ort, (int nummer, int links, int oben, int breite, int hoehe), {
  const s = Module.elemente[nummer].style;
  s.left = links + "px";
  s.top = oben + "px";
  s.width = breite + "px";
  s.height = hoehe + "px";
});
EM_JS(void, js_fokus, (int nummer), {
  Module.elemente[nummer].focus({preventScroll: true});
});
// A press that came before the program ran is handed to it later, when the pointer may be up.
EM_JS(void, js_zeiger_fangen, (int nummer, int zeiger), {
  try {
    Module.elemente[nummer].setPointerCapture(zeiger);
  } catch (e) {
    if (e.name != "NotFoundError") throw e;
  }
});
EM_JS(double, js_schirm, (int nummer, int breite), {
  const r = Module.elemente[nummer].getBoundingClientRect();
  return breite ? r.width : r.left;
});
// The window's caption and, as a tab among many needs it, the program's name, which the page's
// heading holds: "Form1 – Subnetzmaske".
EM_JS(void, js_titel, (const char* titel), {
  const name = document.getElementById("programmname").textContent;
  document.title = UTF8ToString(titel) + " \u2013 " + name;
});
EM_JS(int, js_schliessen, (), {
  window.close();
  return window.closed;
});
EM_JS(void, js_beendet, (), {
  document.getElementById("programm").remove();
  document.getElementById("beendet").hidden = false;
  document.getElementById("neu_starten").focus();
});
// clang-format on

namespace {

int naechste_nummer = 1;

// 1 while the program builds its form over the one the page shows; -1 until it is asked.
int uebernahme = -1;

// The page's form is read before the first element is made.
int neue_nummer() {
  form_wird_uebernommen();
  return naechste_nummer++;
}

}  // namespace

bool form_wird_uebernommen() {
  if (uebernahme < 0) {
    uebernahme = js_anfangen();
  }
  return uebernahme == 1;
}

bool naechstes_uebernommen() {
  return form_wird_uebernommen() && js_vorab(naechste_nummer) != 0;
}

knoten::knoten(const char* tag, const char* klasse, const knoten* eltern) : nummer_(neue_nummer()) {
  js_neu(nummer_, tag, klasse, eltern ? eltern->nummer_ : 0, nullptr, 0);
}

knoten::knoten(const char* tag, const char* klasse, const knoten& eltern, const knoten* vor,
               const std::string& stil)
    : nummer_(neue_nummer()) {
  js_neu(nummer_, tag, klasse, eltern.nummer_, stil.c_str(), vor ? vor->nummer_ : 0);
}

knoten::~knoten() {
  js_weg(nummer_);
}

void knoten::attribut(const char* name, const std::string& wert) const {
  if (!form_wird_uebernommen()) {
    js_attribut(nummer_, name, wert.c_str());
  }
}

void knoten::attribut_weg(const char* name) const {
  if (!form_wird_uebernommen()) {
    js_attribut_weg(nummer_, name);
  }
}

void knoten::eigenschaft(const char* name, const std::string& wert) const {
  if (!form_wird_uebernommen()) {
    js_eigenschaft(nummer_, name, wert.c_str());
  }
}

void knoten::text(const std::string& text) const {
  if (!form_wird_uebernommen()) {
    js_text(nummer_, text.c_str());
  }
}

void knoten::schalter(const char* name, bool an) const {
  if (!form_wird_uebernommen()) {
    js_schalter(nummer_, name, an);
  }
}

void knoten::stil(const char* name, const std::string& wert) const {
  if (!form_wird_uebernommen()) {
    js_stil(nummer_, name, wert.c_str());
  }
}

void knoten::ort(int links, int oben, int breite, int hoehe) const {
  if (!form_wird_uebernommen()) {
    js_ort(nummer_, links, oben, breite, hoehe);
  }
}

void knoten::fokus() const {
  js_fokus(nummer_);
}

void form_gebaut() {
  if (form_wird_uebernommen()) {
    uebernahme = 0;
    js_gebaut();
  }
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

// The page holds the title the form is built with.
void seiten_titel(const std::string& titel) {
  if (!form_wird_uebernommen()) {
    js_titel(titel.c_str());
  }
}

bool fenster_schliessen() {
  return js_schliessen() != 0;
}

void beendet_zeigen() {
  js_beendet();
}
