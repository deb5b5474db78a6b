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

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<feld_fenster>(
      *this, kind_fenster(parent, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)));
}

void TEdit::text_zeigen() {
  // Windows itself tells screen readers of an edit control's new value (EVENT_OBJECT_VALUECHANGE).
  SetWindowTextW(fenster().hwnd, breit(text_).c_str());
}

void TEdit::enabled_zeigen() {
  EnableWindow(fenster().hwnd, enabled_);
}
