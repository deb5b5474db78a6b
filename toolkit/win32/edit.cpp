#include "toolkit/edit.h"

#include "fenster.h"

namespace {

// A disabled EDIT asks its parent for its colours with WM_CTLCOLORSTATIC, to which
// DefWindowProc answers with the dialog face; the field keeps the window colour, its own
// (clWindow), behind the system's grey of disabled text, as the component library paints it.
struct feld_fenster final : TWinControl::Fenster {
  using Fenster::Fenster;

  LRESULT meldung(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (msg == WM_CTLCOLORSTATIC) {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    return Fenster::meldung(msg, wparam, lparam);
  }
};

}  // namespace

TWinControl::Fenster* backend::machen(TEdit& feld) {
  return new feld_fenster(
      feld, kind_fenster(feld.Parent(), L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
}

// Windows itself tells screen readers of an edit control's new value (EVENT_OBJECT_VALUECHANGE).
void backend::text_zeigen(const TEdit& feld) {
  SetWindowTextW(hwnd_von(&feld), breit(feld.Text()).c_str());
}

void backend::enabled_zeigen(const TEdit& feld) {
  EnableWindow(hwnd_von(&feld), feld.Enabled());
}
