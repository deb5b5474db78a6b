#include "toolkit/steuerelement.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <unordered_map>
#include <utility>

#include "fenster.h"
#include "toolkit/zugangsangaben.h"

namespace {

// The windowed controls by their elements' numbers, which the elements carry as data-nr.
std::unordered_map<int, TWinControl::Fenster*> fenster_nach_nummer;

// Nothing is painted before the form is first shown; then everything at once.
bool gezeigt = false;

// Colour values keep red in the low byte.
std::string css_farbe(TColor farbe) {
  return "rgb(" + std::to_string(farbe & 0xFF) + "," + std::to_string((farbe >> 8) & 0xFF) + "," +
         std::to_string((farbe >> 16) & 0xFF) + ")";
}

// TCanvas on one graphic control's element: it takes the place, text, font and fill that the
// control paints. Before the element exists it only notes them, so that the element is made
// with its whole style in one write; afterwards it writes only what differs from the last
// paint. An element that the page already shows as painted (`uebernommen`) is given nothing.
class dom_canvas final : public TCanvas {
 public:
  dom_canvas(grafik_element& ziel, bool uebernommen) : ziel_(ziel), stumm_(uebernommen) {}

  void Ursprung(int left, int top) override {
    links_ = left;
    oben_ = top;
  }

  void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) override {
    ort(flaeche);
    if (!(font == ziel_.font)) {
      ziel_.font = font;
      schreiben("font", [&] { return css_schrift(font); });
    }
    if (text != ziel_.text) {
      ziel_.text = std::string(text);
      if (ziel_.element) {
        ziel_.element->text(ziel_.text);
      }
    }
  }

  // GDI's corner ellipse is given by its width; CSS takes the radius.
  void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) override {
    ort(flaeche);
    if (fuellung != ziel_.fuellung) {
      ziel_.fuellung = fuellung;
      schreiben("background-color", [=] { return css_farbe(fuellung); });
    }
    if (ellipse != ziel_.ecken) {
      ziel_.ecken = ellipse;
      schreiben("border-radius", [=] { return std::to_string(ellipse / 2.0) + "px"; });
    }
  }

  // What was noted for an element not yet made, as CSS.
  const std::string& stil() const { return stil_; }

 private:
  // The element stands in its part's one grid cell, placed by its margins (seite.css). The text
  // stands centred in its height, as GDI's DrawText with DT_VCENTER puts it.
  void ort(const TRect& flaeche) {
    const TRect neu{links_ + flaeche.Left, oben_ + flaeche.Top, flaeche.Width, flaeche.Height};
    if (neu == ziel_.ort) {
      return;
    }
    ziel_.ort = neu;
    schreiben("margin-left", [&] { return px(neu.Left); });
    schreiben("margin-top", [&] { return px(neu.Top); });
    schreiben("width", [&] { return px(neu.Width); });
    schreiben("height", [&] { return px(neu.Height); });
    schreiben("line-height", [&] { return px(neu.Height); });
  }

  // The value is worked out only where it is written or noted.
  template <class F>
  void schreiben(const char* eigenschaft, F wert) {
    if (stumm_) {
      return;
    }
    if (ziel_.element) {
      ziel_.element->stil(eigenschaft, wert());
    } else {
      stil_ += std::string(eigenschaft) + ":" + wert() + ";";
    }
  }

  grafik_element& ziel_;
  const bool stumm_;
  int links_ = 0;
  int oben_ = 0;
  std::string stil_;
};

// What a reading cursor says of a graphic control that a screen reader would otherwise read by
// its name alone: a digit ("IP-Adresse, 1. Block, Bit 8: 1") and a marker ("..., Lampe: rot").
// Widget roles fail there: browse mode reads a text box by its name and not its content, and
// no engine exposes a check box that is read-only, not operable and not "unavailable". Plain
// text is all three in every engine and is read by line, word and character: the name, unseen,
// before the digit, or the marker's colour after its name. Other text is the element's content
// alone.
bool mit_ansage(const zugangs_angaben& a) {
  return a.rolle == zugangs_angaben::rolle_t::kontrollkaestchen ||
         (a.rolle == zugangs_angaben::rolle_t::text && !a.wert.empty());
}

std::string ansage(const zugangs_angaben& a) {
  if (a.rolle == zugangs_angaben::rolle_t::kontrollkaestchen) {
    return a.name + (a.angekreuzt ? ": rot" : ": weiß");
  }
  return a.name + ": ";
}

// A check box is a marker, drawn with a frame; the unseen text goes before the digit.
void element_machen(const zugangs_angaben& a, const knoten& auf, const knoten* vor,
                    grafik_element& ziel, const std::string& stil) {
  const bool lampe = a.rolle == zugangs_angaben::rolle_t::kontrollkaestchen;
  ziel.element = std::make_unique<knoten>("div", lampe ? "grafik lampe" : "grafik", auf, vor, stil);
  if (mit_ansage(a)) {
    ziel.ansage = std::make_unique<knoten>("span", "ansage", ziel.element.get());
  }
  if (!ziel.text.empty()) {
    ziel.element->text(ziel.text);
  }
}

// The unseen text, written when it changes.
void zugang_pflegen(const zugangs_angaben& a, grafik_element& ziel) {
  if (!ziel.ansage) {
    return;
  }
  std::string neu = ansage(a);
  if (neu != ziel.angesagt) {
    ziel.angesagt = std::move(neu);
    ziel.ansage->text(ziel.angesagt);
  }
}

// An element made anew goes into `auf`, its part of the surface, before `vor`.
void malen(const TGraphicControl& control, const knoten& auf, const knoten* vor,
           grafik_element& ziel, bool uebernommen) {
  dom_canvas canvas(ziel, uebernommen);
  canvas.Ursprung(control.Left(), control.Top());
  control.Paint(canvas);
  const zugangs_angaben a = zugang_beschreiben(control);
  if (!ziel.element) {
    element_machen(a, auf, vor, ziel, canvas.stil());
  }
  zugang_pflegen(a, ziel);
}

// Graphic controls to a part of a surface: few enough that a part is quick to lay out and paint
// again, enough that the parts stay few.
constexpr std::size_t grafiken_je_teil = 8;

// The graphic controls' elements stand in their window's surface in the order the controls were
// made, the order in which screen readers read them: a new one goes before the element of the
// next graphic control made after it in its part, of the `im_teil` still to come there, that has
// one.
using kinder = std::vector<std::unique_ptr<TControl>>::const_iterator;
const knoten* naechste_grafik(const TWinControl::Fenster& fenster, kinder control, kinder ende,
                              std::size_t im_teil) {
  for (++control; control != ende && im_teil > 0; ++control) {
    const auto gemalt = fenster.grafik.find(control->get());
    if (dynamic_cast<const TGraphicControl*>(control->get())) {
      --im_teil;
    }
    if (gemalt != fenster.grafik.end() && gemalt->second.element) {
      return gemalt->second.element.get();
    }
  }
  return nullptr;
}

// The surface goes where its first graphic control was made: before the element of the next
// windowed control made after it.
const knoten* naechstes_fenster(kinder control, kinder ende) {
  for (++control; control != ende; ++control) {
    if (const auto* fenster = dynamic_cast<const TWinControl*>(control->get())) {
      return static_cast<const knoten*>(fenster->Handle());
    }
  }
  return nullptr;
}

// The surface or a part of it, in `eltern` before `vor`: nothing of its own to screen readers,
// which see its controls as the window's. One taken over from the page stands where it is.
std::unique_ptr<knoten> flaeche_machen(const char* klasse, const knoten& eltern,
                                       const knoten* vor) {
  auto flaeche = std::make_unique<knoten>("div", klasse, eltern,
                                          naechstes_uebernommen() ? nullptr : vor, std::string());
  flaeche->attribut("role", "none");
  return flaeche;
}

// The window's surface for its graphic controls, made with the first of them.
const knoten& zeichenflaeche(TWinControl::Fenster& fenster, kinder control, kinder ende) {
  if (!fenster.zeichenflaeche) {
    fenster.zeichenflaeche =
        flaeche_machen("flaeche", fenster.element, naechstes_fenster(control, ende));
  }
  return *fenster.zeichenflaeche;
}

// The part of the window's surface for its graphic controls from number `teil` *
// grafiken_je_teil on; the parts stand in that order.
const knoten& teilflaeche(TWinControl::Fenster& fenster, std::size_t teil, kinder control,
                          kinder ende) {
  const knoten& flaeche = zeichenflaeche(fenster, control, ende);
  std::unique_ptr<knoten>& gesucht = fenster.teile[teil];
  if (!gesucht) {
    const auto danach = fenster.teile.upper_bound(teil);
    gesucht = flaeche_machen("teil", flaeche,
                             danach == fenster.teile.end() ? nullptr : danach->second.get());
  }
  return *gesucht;
}

}  // namespace

// The page's way in: an event for the control whose element has `nummer`. Returns 1 where the
// browser's own answer is to be left out.
extern "C" EMSCRIPTEN_KEEPALIVE int web_ereignis(int nummer, int art, double x, int knopf, int wert,
                                                 int zeiger) {
  const auto gefunden = fenster_nach_nummer.find(nummer);
  if (gefunden == fenster_nach_nummer.end()) {
    return 0;
  }
  return gefunden->second->ereignis({static_cast<ereignis::art_t>(art), x, knopf, wert, zeiger});
}

std::string px(int pixel) {
  return std::to_string(pixel) + "px";
}

int schrift_pixel(const TFont& font) {
  return static_cast<int>(std::lround(font.Size * 96.0 / 72.0));
}

std::string css_schrift(const TFont& font) {
  return std::string(font.Bold ? "bold " : "") + px(schrift_pixel(font)) + " Formular";
}

TWinControl::Fenster::Fenster(TWinControl& c, const char* tag, const char* klasse)
    : control(c), element(tag, klasse, c.Parent() ? &c.Parent()->fenster().element : nullptr) {
  element.attribut("data-nr", std::to_string(element.nummer()));
  fenster_nach_nummer.emplace(element.nummer(), this);
}

TWinControl::Fenster::~Fenster() {
  fenster_nach_nummer.erase(element.nummer());
}

bool TWinControl::Fenster::ereignis(const ::ereignis& /*e*/) {
  return false;
}

void TWinControl::fenster_loeschen::operator()(Fenster* fenster) const {
  delete fenster;
}

void* TWinControl::Handle() const {
  return &fenster_->element;
}

// The graphic controls in `flaeche` take what they paint now: the browser draws it with its
// next frame.
void TWinControl::InvalidateRect(const TRect& flaeche) const {
  if (!gezeigt) {
    return;
  }
  std::size_t stelle = 0;  // the graphic control's among the window's
  for (auto control = controls_.begin(); control != controls_.end(); ++control) {
    const auto* grafik = dynamic_cast<const TGraphicControl*>(control->get());
    if (!grafik) {
      continue;
    }
    const std::size_t teil = stelle / grafiken_je_teil;
    const std::size_t danach_im_teil = grafiken_je_teil - 1 - stelle++ % grafiken_je_teil;
    if (grafik->BoundsRect().schneidet(flaeche)) {
      grafik_element& ziel = fenster_->grafik[grafik];
      const knoten& auf = teilflaeche(*fenster_, teil, control, controls_.end());
      const bool uebernommen = ziel.element ? form_wird_uebernommen() : naechstes_uebernommen();
      const bool neu = !ziel.element && !uebernommen;
      malen(*grafik, auf,
            neu ? naechste_grafik(*fenster_, control, controls_.end(), danach_im_teil) : nullptr,
            ziel, uebernommen);
    }
  }
}

void TWinControl::BoundsChanged(const TRect& /*vorher*/) {
  fenster_->element.ort(Left(), Top(), Width(), Height());
  fenster_->groesse_geaendert();
}

void TWinControl::FontChanged() {
  fenster_->element.stil("font", css_schrift(Font()));
}

// The form's names show in the page, for whoever looks at it with the browser's tools.
void TWinControl::NameChanged() {
  fenster_->element.attribut("data-name", Name());
}

void TWinControl::AccessibleNameChanged() {
  fenster_->element.attribut("aria-label", AccessibleName());
}

void alles_zeigen(TWinControl& control) {
  gezeigt = true;
  control.InvalidateRect({0, 0, control.Width(), control.Height()});
  for (const auto& kind : control.Controls()) {
    if (auto* fenster = dynamic_cast<TWinControl*>(kind.get())) {
      alles_zeigen(*fenster);
    }
  }
}
