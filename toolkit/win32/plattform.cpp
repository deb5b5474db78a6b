#include "toolkit/plattform.h"

#include "fenster.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"

namespace {

// A graphic control's child id in its parent's client object.
LONG kind_nummer(const TControl& control) {
  const auto& geschwister = control.Parent()->Controls();
  for (std::size_t i = 0; i < geschwister.size(); ++i) {
    if (geschwister[i].get() == &control) {
      return static_cast<LONG>(i + 1);
    }
  }
  return CHILDID_SELF;
}

// The child id is looked up only when someone listens.
void grafik_melden(DWORD ereignis, const TControl& control) {
  if (IsWinEventHookInstalled(ereignis)) {
    zugang_melden(ereignis, hwnd_von(control.Parent()), kind_nummer(control));
  }
}

}  // namespace

void zugang_melden(DWORD ereignis, HWND hwnd, LONG kind) {
  if (IsWinEventHookInstalled(ereignis)) {
    NotifyWinEvent(ereignis, hwnd, OBJID_CLIENT, kind);
  }
}

int zeilen_hoehe(const TFont& font, UINT dpi) {
  TEXTMETRICW masse{};
  GetTextMetricsW(mess_dc(font, dpi), &masse);
  return masse.tmHeight;
}

namespace plattform {

// Measured in the font made for 96 dots per inch, the control layer's pixels, whatever the
// screen: a label keeps its size in the form, and the backend scales it with the rest.
TSize text_groesse(const TFont& font, std::string_view text) {
  const std::wstring zeichen = breit(text);
  SIZE groesse{};
  GetTextExtentPoint32W(mess_dc(font, USER_DEFAULT_SCREEN_DPI), zeichen.c_str(),
                        static_cast<int>(zeichen.size()), &groesse);
  return {groesse.cx, groesse.cy};
}

int zeilen_hoehe(const TFont& font) {
  return ::zeilen_hoehe(font, USER_DEFAULT_SCREEN_DPI);
}

// A label with a name of its own (a digit) has its caption as its value; any other label is
// named by its caption.
void text_geaendert(const TLabel& label, const std::string& /*vorher*/) {
  grafik_melden(label.AccessibleName().empty() ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_VALUECHANGE,
                label);
}

void markierung_geaendert(const TShape& shape) {
  grafik_melden(EVENT_OBJECT_STATECHANGE, shape);
}

// Screen readers ask for a graphic control by its number among its parent's controls, and
// keep nothing of ours for it.
void grafik_entfernt(const TGraphicControl& /*control*/) {}

}  // namespace plattform
