#include "toolkit/steuerelement.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "fenster.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"

namespace {

// Every windowed control's element carries its number (data-nr), by which the page hands it
// its events.
std::unordered_map<int, TWinControl::Fenster*> fenster_nach_nummer;
int naechste_nummer = 1;

// Nothing is painted before the form is first shown; then everything at once.
bool gezeigt = false;

void web_ereignis(int nummer, const val& ereignis) {
  if (auto gefunden = fenster_nach_nummer.find(nummer); gefunden != fenster_nach_nummer.end()) {
    gefunden->second->ereignis(ereignis["type"].as<std::string>(), ereignis);
  }
}

// Colour values keep red in the low byte.
std::string css_farbe(TColor farbe) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", farbe & 0xFF, (farbe >> 8) & 0xFF,
                (farbe >> 16) & 0xFF);
  return text;
}

// TCanvas on one graphic control's element: it takes the place, text, font and fill that the
// control paints, writing only what differs from the last paint.
class dom_canvas final : public TCanvas {
 public:
  explicit dom_canvas(grafik_element& ziel) : ziel_(ziel) {}

  void Ursprung(int left, int top) override {
    links_ = left;
    oben_ = top;
  }

  void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) override {
    ort(flaeche);
    val stil = ziel_.element["style"];
    if (!(font == ziel_.font)) {
      ziel_.font = font;
      stil.set("font", css_schrift(font));
    }
    if (text != ziel_.text) {
      ziel_.text = std::string(text);
      ziel_.element.set("textContent", ziel_.text);
    }
  }

  void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) override {
    ort(flaeche);
    if (fuellung != ziel_.fuellung) {
      ziel_.fuellung = fuellung;
      val stil = ziel_.element["style"];
      stil.set("backgroundColor", css_farbe(fuellung));
      // GDI's corner ellipse is given by its width; CSS takes the radius.
      stil.set("borderRadius", std::to_string(ellipse / 2.0) + "px");
    }
  }

 private:
  void ort(const TRect& flaeche) {
    const TRect neu{links_ + flaeche.Left, oben_ + flaeche.Top, flaeche.Width, flaeche.Height};
    if (neu == ziel_.ort) {
      return;
    }
    val stil = ziel_.element["style"];
    stil.set("left", px(neu.Left));
    stil.set("top", px(neu.Top));
    stil.set("width", px(neu.Width));
    stil.set("height", px(neu.Height));
    // The text stands centred in its height, as GDI's DrawText with DT_VCENTER puts it.
    stil.set("lineHeight", px(neu.Height));
    ziel_.ort = neu;
  }

  grafik_element& ziel_;
  int links_ = 0;
  int oben_ = 0;
};

// A digit (a label with a name of its own) is read-only text named by its bit, its caption
// the value; any other label is plain text. A marker is a read-only check box, checked when
// red.
val grafik_element_machen(const TGraphicControl& control) {
  val element = element_machen("div", "grafik");
  if (dynamic_cast<const TShape*>(&control)) {
    element.call<void>("setAttribute", std::string("role"), std::string("checkbox"));
    element.call<void>("setAttribute", std::string("aria-readonly"), std::string("true"));
    element.call<void>("setAttribute", std::string("aria-checked"), std::string("false"));
    element["classList"].call<void>("add", std::string("lampe"));
  } else if (!control.AccessibleName().empty()) {
    element.call<void>("setAttribute", std::string("role"), std::string("textbox"));
    element.call<void>("setAttribute", std::string("aria-readonly"), std::string("true"));
  }
  return element;
}

void zugang_pflegen(const TGraphicControl& control, grafik_element& ziel) {
  if (control.AccessibleName() != ziel.name) {
    ziel.name = control.AccessibleName();
    ziel.element.call<void>("setAttribute", std::string("aria-label"), ziel.name);
  }
  if (const auto* shape = dynamic_cast<const TShape*>(&control)) {
    ziel.element.call<void>("setAttribute", std::string("aria-checked"),
                            std::string(shape->BrushColor() == clRed ? "true" : "false"));
  }
}

void malen(const TGraphicControl& control, grafik_element& ziel) {
  dom_canvas canvas(ziel);
  canvas.Ursprung(control.Left(), control.Top());
  control.Paint(canvas);
  zugang_pflegen(control, ziel);
}

}  // namespace

EMSCRIPTEN_BINDINGS(web_backend) {
  emscripten::function("web_ereignis", &web_ereignis);
}

val element_machen(const char* tag, const char* klasse) {
  val element = dom().call<val>("createElement", std::string(tag));
  element.set("className", std::string(klasse));
  return element;
}

std::string px(int pixel) {
  return std::to_string(pixel) + "px";
}

// Points at 96 dots per inch, rounded to whole pixels as Windows rounds them.
std::string css_schrift(const TFont& font) {
  const int pixel = static_cast<int>(std::lround(font.Size * 96.0 / 72.0));
  return std::string(font.Bold ? "bold " : "") + px(pixel) + " Formular";
}

TWinControl::Fenster::Fenster(TWinControl& c, val e)
    : control(c), element(std::move(e)), nummer(naechste_nummer++) {
  element.call<void>("setAttribute", std::string("data-nr"), std::to_string(nummer));
  fenster_nach_nummer.emplace(nummer, this);
  if (TWinControl* parent = control.Parent()) {
    parent->fenster().innen().call<void>("appendChild", element);
  }
}

TWinControl::Fenster::~Fenster() {
  fenster_nach_nummer.erase(nummer);
  element.call<void>("remove");
}

void TWinControl::Fenster::ereignis(const std::string& /*art*/, const val& /*ereignis*/) {}

TWinControl::TWinControl(TWinControl* parent) : TControl(parent) {}

// The controls go first, while this element still holds theirs.
TWinControl::~TWinControl() {
  controls_.clear();
}

void TWinControl::fenster_einsetzen(std::unique_ptr<Fenster> fenster) {
  fenster_ = std::move(fenster);
  FontChanged();
}

void* TWinControl::Handle() const {
  return fenster_.get();
}

// The graphic controls in `flaeche` take what they paint now: the browser draws it with its
// next frame.
void TWinControl::InvalidateRect(const TRect& flaeche) const {
  if (!gezeigt) {
    return;
  }
  for (const auto& control : controls_) {
    if (const auto* grafik = dynamic_cast<const TGraphicControl*>(control.get());
        grafik && grafik->BoundsRect().schneidet(flaeche)) {
      grafik_element& ziel = fenster_->grafik[grafik];
      if (ziel.element.isUndefined()) {
        ziel.element = grafik_element_machen(*grafik);
        fenster_->innen().call<void>("appendChild", ziel.element);
      }
      malen(*grafik, ziel);
    }
  }
}

void TWinControl::BoundsChanged(const TRect& /*vorher*/) {
  val stil = fenster_->element["style"];
  stil.set("left", px(Left()));
  stil.set("top", px(Top()));
  stil.set("width", px(Width()));
  stil.set("height", px(Height()));
  fenster_->groesse_geaendert();
}

void TWinControl::FontChanged() {
  fenster_->element["style"].set("font", css_schrift(Font()));
}

// The form's names show in the page, for whoever looks at it with the browser's tools.
void TWinControl::NameChanged() {
  fenster_->element.call<void>("setAttribute", std::string("data-name"), Name());
}

void TWinControl::AccessibleNameChanged() {
  fenster_->element.call<void>("setAttribute", std::string("aria-label"), AccessibleName());
}

// Paints every graphic control of the window and of the windows inside it.
void alles_zeigen(TWinControl& control) {
  gezeigt = true;
  control.InvalidateRect({0, 0, control.Width(), control.Height()});
  for (const auto& kind : control.Controls()) {
    if (auto* fenster = dynamic_cast<TWinControl*>(kind.get())) {
      alles_zeigen(*fenster);
    }
  }
}
