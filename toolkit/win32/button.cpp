#include "toolkit/button.h"

#include "fenster.h"

namespace {

struct knopf_fenster final : TWinControl::Fenster {
  using Fenster::Fenster;

  LRESULT meldung(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (msg == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
      auto& knopf = static_cast<TButton&>(control);
      ausloesen(knopf.OnClick, &knopf);
      return 0;
    }
    return Fenster::meldung(msg, wparam, lparam);
  }

  // The dialog manager makes the button that gets the focus the default one (BM_SETSTYLE with
  // BS_DEFPUSHBUTTON), so that Enter would click it; it stays a plain push button.
  LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (msg == BM_SETSTYLE) {
      wparam = (wparam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
    }
    return Fenster::nachricht(msg, wparam, lparam);
  }
};

}  // namespace

// Never BS_DEFPUSHBUTTON: Enter clicks no button, Space the one with the focus.
TWinControl::Fenster* backend::machen(TButton& knopf) {
  return new knopf_fenster(knopf,
                           kind_fenster(knopf.Parent(), L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP));
}

void backend::caption_zeigen(const TButton& knopf) {
  SetWindowTextW(hwnd_von(&knopf), breit(knopf.Caption()).c_str());
}
