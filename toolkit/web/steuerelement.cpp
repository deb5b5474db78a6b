#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fenster.h"
#include "toolkit/backend.h"
#include "toolkit/scrollbar.h"

namespace {

// The windowed controls by their elements' numbers, which the elements carry as data-nr.
std::unordered_map<int, TWinControl::Fenster*> fenster_nach_nummer;

// Nothing is painted before the form is first shown; then everything at once.
bool gezeigt = false;

// The windows with a part to paint, by their elements' numbers, in the order they got it; one
// gone meanwhile is left out.
std::vector<int> ungueltige;

// The smallest rectangle that holds both, as a window's update region's bounding box.
TRect umfassend(const TRect& a, const TRect& b) {
  const int links = std::min(a.Left, b.Left);
  const int oben = std::min(a.Top, b.Top);
  return {links, oben, std::max(a.Right(), b.Right()) - links,
          std::max(a.Bottom(), b.Bottom()) - oben};
}

// Colour values keep red in the low byte.
std::string css_farbe(TColor farbe) {
  return "rgb(" + std::to_string(farbe & 0xFF) + "," + std::to_string((farbe >> 8) & 0xFF) + "," +
         std::to_string((farbe >> 16) & 0xFF) + ")";
}

// What a graphic control painted, as the CSS of its element, handed property by property to
// `setzen`. The element stands in its part's one grid cell, placed by its margins (seite.css).
// The text stands centred in its height, as GDI's DrawText with DT_VCENTER puts it.
template <class F>
void ort_setzen(const TRect& ort, F setzen) {
  setzen("margin-left", px(ort.Left));
  setzen("margin-top", px(ort.Top));
  setzen("width", px(ort.Width));
  setzen("height", px(ort.Height));
  setzen("line-height", px(ort.Height));
}

template <class F>
void schrift_setzen(const TFont& font, F setzen) {
  setzen("font", css_schrift(font));
}

template <class F>
void fuellung_setzen(TColor fuellung, F setzen) {
  setzen("background-color", css_farbe(fuellung));
}

// GDI's corner ellipse is given by its width; CSS takes the radius.
template <class F>
void ecken_setzen(int ellipse, F setzen) {
  setzen("border-radius", std::to_string(ellipse / 2.0) + "px");
}

// Writes each property into the element at once.
struct ins_element {
  const knoten& element;
  void operator()(const char* name, const std::string& wert) const { element.stil(name, wert); }
};

// The whole style of an element made for what its control painted: one write.
std::string stil_von(const grafik_element& gemalt) {
  std::string stil;
  const auto anhaengen = [&](const char* name, const std::string& wert) {
    stil += std::string(name) + ":" + wert + ";";
  };
  ort_setzen(gemalt.ort, anhaengen);
  if (!(gemalt.font == TFont{})) {
    schrift_setzen(gemalt.font, anhaengen);
  }
  if (gemalt.fuellung >= 0) {
    fuellung_setzen(gemalt.fuellung, anhaengen);
  }
  if (gemalt.ecken >= 0) {
    ecken_setzen(gemalt.ecken, anhaengen);
  }
  return stil;
}

// What a reading cursor says of a graphic control that a screen reader would otherwise read by
// its name alone: a label with a name of its own ("Bit 8: 1") and a shape ("Bit 8, marker:
// checked", in the words its description gives the state). Widget roles fail there: browse mode
// reads a text box by its name and not its content, and no engine exposes a check box that is
// read-only, not operable and not "unavailable". Plain text is all three in every engine and is
// read by line, word and character: the name, unseen, before the label's text, or the state
// after the shape's name. Other text is the element's content alone.
bool mit_ansage(const zugangs_angaben& a) {
  return a.rolle == zugangs_angaben::rolle_t::kontrollkaestchen ||
         (a.rolle == zugangs_angaben::rolle_t::text && !a.wert.empty());
}

std::string ansage(const zugangs_angaben& a) {
  if (a.rolle == zugangs_angaben::rolle_t::kontrollkaestchen) {
    return a.zustand.empty() ? a.name : a.name + ": " + a.zustand;
  }
  return a.name + ": ";
}

// A check box is a marker, drawn with a frame; the unseen text goes before the digit. A new
// element goes into `auf` before the one `vor()` finds.
template <class F>
void element_machen(const zugangs_angaben& a, const knoten& auf, F vor, grafik_element& ziel) {
  const bool lampe = a.rolle == zugangs_angaben::rolle_t::kontrollkaestchen;
  ziel.element = std::make_unique<knoten>("div", lampe ? "grafik lampe" : "grafik", auf, [&] {
    return std::pair{vor(), stil_von(ziel)};
  });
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

// The surface or a part of it, in `eltern` before the element `vor()` finds: nothing of its own
// to screen readers, which see its controls as the window's.
template <class F>
std::unique_ptr<knoten> flaeche_machen(const char* klasse, const knoten& eltern, F vor) {
  auto flaeche = std::make_unique<knoten>("div", klasse, eltern, [&] {
    return std::pair{vor(), std::string()};
  });
  flaeche->attribut("role", "none");
  return flaeche;
}

// The window's surface for its graphic controls, made with the first of them.
const knoten& zeichenflaeche(TWinControl::Fenster& fenster, kinder control, kinder ende) {
  if (!fenster.zeichenflaeche) {
    fenster.zeichenflaeche = flaeche_machen("flaeche", fenster.element,
                                            [&] { return naechstes_fenster(control, ende); });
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
    gesucht = flaeche_machen("teil", flaeche, [&]() -> const knoten* {
      const auto danach = fenster.teile.upper_bound(teil);
      return danach == fenster.teile.end() ? nullptr : danach->second.get();
    });
  }
  return *gesucht;
}

// TCanvas on a window's graphic controls' elements. PaintControls paints the window's graphic
// controls that lie in the area one after another, in the order they were made: the canvas
// goes through them in that order to know whose element a paint is for. An element is made once
// its control has first been painted, with its whole style in one write; afterwards only what
// differs from the last paint is written.
class dom_canvas final : public TCanvas {
 public:
  dom_canvas(TWinControl::Fenster& fenster, const TRect& flaeche)
      : fenster_(fenster),
        flaeche_(flaeche),
        naechstes_(fenster.control.Controls().begin()),
        ende_(fenster.control.Controls().end()) {}

  void Ursprung(int left, int top) override {
    fertig();
    naechstes_nehmen();
    links_ = left;
    oben_ = top;
  }

  void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) override {
    ort(flaeche);
    if (!(font == ziel_->font)) {
      ziel_->font = font;
      if (ziel_->element) {
        schrift_setzen(font, ins_element{*ziel_->element});
      }
    }
    if (text != ziel_->text) {
      ziel_->text = std::string(text);
      if (ziel_->element) {
        ziel_->element->text(ziel_->text);
      }
    }
  }

  void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) override {
    ort(flaeche);
    if (fuellung != ziel_->fuellung) {
      ziel_->fuellung = fuellung;
      if (ziel_->element) {
        fuellung_setzen(fuellung, ins_element{*ziel_->element});
      }
    }
    if (ellipse != ziel_->ecken) {
      ziel_->ecken = ellipse;
      if (ziel_->element) {
        ecken_setzen(ellipse, ins_element{*ziel_->element});
      }
    }
  }

  // The control painted last is done: its element is made where it is new, and what a screen
  // reader reads of it is written.
  void fertig() {
    if (!ziel_) {
      return;
    }
    const zugangs_angaben a = (*gemalt_)->beschreiben();
    if (!ziel_->element) {
      const std::size_t teil = stelle_ / grafiken_je_teil;
      const std::size_t danach_im_teil = grafiken_je_teil - 1 - stelle_ % grafiken_je_teil;
      element_machen(
          a, teilflaeche(fenster_, teil, gemalt_, ende_),
          [&] { return naechste_grafik(fenster_, gemalt_, ende_, danach_im_teil); }, *ziel_);
    }
    zugang_pflegen(a, *ziel_);
    ziel_ = nullptr;
  }

 private:
  // The next graphic control that lies in the area, and its place among the window's.
  void naechstes_nehmen() {
    for (; naechstes_ != ende_; ++naechstes_) {
      const auto* grafik = dynamic_cast<const TGraphicControl*>(naechstes_->get());
      if (!grafik) {
        continue;
      }
      stelle_ = gezaehlt_++;
      if (grafik->BoundsRect().schneidet(flaeche_)) {
        gemalt_ = naechstes_++;
        ziel_ = &fenster_.grafik[grafik];
        return;
      }
    }
  }

  void ort(const TRect& flaeche) {
    const TRect neu{links_ + flaeche.Left, oben_ + flaeche.Top, flaeche.Width, flaeche.Height};
    if (neu == ziel_->ort) {
      return;
    }
    ziel_->ort = neu;
    if (ziel_->element) {
      ort_setzen(neu, ins_element{*ziel_->element});
    }
  }

  TWinControl::Fenster& fenster_;
  const TRect flaeche_;
  kinder naechstes_;  // the controls not yet gone through
  const kinder ende_;
  std::size_t gezaehlt_ = 0;        // the graphic controls gone through
  kinder gemalt_;                   // the one being painted,
  std::size_t stelle_ = 0;          // its place among the window's graphic controls
  grafik_element* ziel_ = nullptr;  // and what was last written into its element; null: none
  int links_ = 0;
  int oben_ = 0;
};

void malen(TWinControl::Fenster& fenster) {
  const TRect flaeche = *std::exchange(fenster.ungueltig, std::nullopt);
  dom_canvas canvas(fenster, flaeche);
  fenster.control.PaintControls(canvas, flaeche);
  canvas.fertig();
}

// Every window, as on first showing it.
void alles_ungueltig(TWinControl& control) {
  control.InvalidateRect({0, 0, control.Width(), control.Height()});
  for (const auto& kind : control.Controls()) {
    if (auto* fenster = dynamic_cast<TWinControl*>(kind.get())) {
      alles_ungueltig(*fenster);
    }
  }
}

}  // namespace

void ungueltiges_malen() {
  for (const int nummer : std::exchange(ungueltige, {})) {
    if (const auto fenster = fenster_nach_nummer.find(nummer);
        fenster != fenster_nach_nummer.end()) {
      malen(*fenster->second);
    }
  }
}

// The page's way in: an event for the control whose element has `nummer`. Returns 1 where the
// browser's own answer is to be left out.
extern "C" EMSCRIPTEN_KEEPALIVE int web_ereignis(int nummer, int art, double x, int knopf, int wert,
                                                 int zeiger) {
  const auto gefunden = fenster_nach_nummer.find(nummer);
  if (gefunden == fenster_nach_nummer.end()) {
    return 0;
  }
  const bool ohne_browser =
      gefunden->second->ereignis({static_cast<ereignis_art>(art), x, knopf, wert, zeiger});
  ungueltiges_malen();
  return ohne_browser;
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

namespace backend {

void loeschen(TWinControl::Fenster* fenster) {
  delete fenster;
}

void* handle(TWinControl::Fenster& fenster) {
  return &fenster.element;
}

// The area is painted once the browser's event or timer that made it invalid is answered, as a
// window's update region once its message is handled.
void ungueltig(const TWinControl& control, const TRect& flaeche) {
  if (!gezeigt || flaeche.Width <= 0 || flaeche.Height <= 0) {
    return;
  }
  TWinControl::Fenster& fenster = control.fenster();
  if (!fenster.ungueltig) {
    ungueltige.push_back(fenster.element.nummer());
  }
  fenster.ungueltig = fenster.ungueltig ? umfassend(*fenster.ungueltig, flaeche) : flaeche;
}

// The form's size is the client area's; the page places the form.
void platz_zeigen(const TWinControl& control) {
  TWinControl::Fenster& fenster = control.fenster();
  const bool form = !control.Parent();
  fenster.element.ort(form ? 0 : control.Left(), form ? 0 : control.Top(), control.Width(),
                      control.Height());
  fenster.groesse_geaendert();
}

void schrift_zeigen(const TWinControl& control) {
  control.fenster().element.stil("font", css_schrift(control.Font()));
}

// The form's names show in the page, for whoever looks at it with the browser's tools.
void name_zeigen(const TWinControl& control) {
  control.fenster().element.attribut("data-name", control.Name());
}

void zugangsname_zeigen(const TWinControl& control) {
  control.fenster().element.attribut("aria-label", control.AccessibleName());
}

}  // namespace backend

namespace backend {

// The elements carry a label's new text and a shape's state when they are painted, and the
// browser tells screen readers of it; the bar's name and description are written at once.
void zugang_geaendert(const TControl& control, const zugangs_aenderung& aenderung) {
  if (const auto* leiste = dynamic_cast<const TScrollBar*>(&control)) {
    leiste_zugang_zeigen(*leiste, aenderung);
  }
}

// Its element goes with its parent's.
void grafik_entfernt(const TGraphicControl& /*control*/) {}

}  // namespace backend

void alles_zeigen(TWinControl& control) {
  gezeigt = true;
  alles_ungueltig(control);
  ungueltiges_malen();
}
