#include "toolkit/form.h"

#include "fenster.h"

namespace {

constexpr DWORD form_stil = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD form_ex_stil = WS_EX_CONTROLPARENT;

const wchar_t* form_klasse() {
  static const ATOM klasse = [] {
    const HINSTANCE programm = GetModuleHandleW(nullptr);
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.lpfnWndProc = DefWindowProcW;  // the subclass does the rest
    k.hInstance = programm;
    k.hIcon = LoadIconW(programm, L"MAINICON");
    k.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = L"subnetzmaske_form";
    return RegisterClassExW(&k);
  }();
  return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(klasse));
}

// Windows places it; its size follows from the client area's.
HWND form_fenster_machen() {
  return geprueft(CreateWindowExW(form_ex_stil, form_klasse(), L"", form_stil, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
}

// The size of the form's window whose client area is the form's at `dpi`.
SIZE fenster_groesse(const TForm& form, UINT dpi) {
  RECT aussen{0, 0, skaliert(form.Width(), dpi), skaliert(form.Height(), dpi)};
  AdjustWindowRectExForDpi(&aussen, form_stil, FALSE, form_ex_stil, dpi);
  return {aussen.right - aussen.left, aussen.bottom - aussen.top};
}

// Every window inside `behaelter` at its place and with its font at the form's dpi, none of
// them repainted.
void neu_anordnen(const TWinControl& behaelter) {
  for (const auto& control : behaelter.Controls()) {
    if (const auto* fenster = dynamic_cast<const TWinControl*>(control.get())) {
      platzieren(*fenster, false);
      schrift_setzen(*fenster, false);
      neu_anordnen(*fenster);
    }
  }
}

// The top-level window: closing it closes the form, and the focus is kept as a dialog keeps
// it: on the control that had it when the window was last active, else on the first Tab stop.
// It knows the dots per inch of the monitor it is on: Windows tells it when that changes.
struct form_fenster final : behaelter_fenster {
  form_fenster(TWinControl& control, HWND hwnd)
      : behaelter_fenster(control, hwnd), dpi(GetDpiForWindow(hwnd)) {}

  UINT dpi;

  LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam) override {
    switch (msg) {
      // Windows asks for the size at the new scale before it suggests a rectangle; the client
      // area scales exactly, the frame takes what it needs at that scale.
      case WM_GETDPISCALEDSIZE:
        *reinterpret_cast<SIZE*>(lparam) =
            fenster_groesse(static_cast<TForm&>(control), static_cast<UINT>(wparam));
        return TRUE;
      case WM_DPICHANGED:
        dpi_wechseln(LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
        return 0;
      case WM_CLOSE:
        static_cast<TForm&>(control).Close();
        return 0;
      case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
          fokus_merken();
        } else if (!HIWORD(wparam)) {
          fokus_setzen();
        }
        return 0;
      case WM_SETFOCUS:
        fokus_setzen();
        return 0;
      case WM_NEXTDLGCTL:
        naechstes_steuerelement(wparam, lparam);
        return 0;
      default:
        return behaelter_fenster::nachricht(msg, wparam, lparam);
    }
  }

 private:
  void fokus_merken() {
    HWND fokus = GetFocus();
    if (fokus && IsChild(hwnd, fokus)) {
      fokus_ = fokus;
    }
  }

  void fokus_setzen() const {
    HWND ziel = fokus_ && IsWindow(fokus_) ? fokus_ : GetNextDlgTabItem(hwnd, nullptr, FALSE);
    if (ziel) {
      SetFocus(ziel);
    }
  }

  // The dialog manager asks for the next control with this message (the arrow keys on a
  // button); DefWindowProc ignores it, so the form answers it as a dialog would.
  void naechstes_steuerelement(WPARAM wparam, LPARAM lparam) const {
    HWND ziel = LOWORD(lparam) ? reinterpret_cast<HWND>(wparam)
                               : GetNextDlgTabItem(hwnd, GetFocus(), wparam != 0);
    if (ziel) {
      SetFocus(ziel);
    }
  }

  // Everything moves and takes its new font unseen, then the window is painted once at its
  // new scale; the controls keep their values, the focus stays where it is.
  void dpi_wechseln(UINT neu, const RECT& vorschlag) {
    dpi = neu;
    neu_anordnen(control);
    SetWindowPos(hwnd, nullptr, vorschlag.left, vorschlag.top, vorschlag.right - vorschlag.left,
                 vorschlag.bottom - vorschlag.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  HWND fokus_ = nullptr;
};

}  // namespace

// The form is the control without a parent.
UINT dpi_von(const TControl& control) {
  const TControl* form = &control;
  while (form->Parent()) {
    form = form->Parent();
  }
  return static_cast<const form_fenster*>(
             fenster_von(hwnd_von(static_cast<const TWinControl*>(form))))
      ->dpi;
}

TWinControl::Fenster* backend::machen(TForm& form) {
  return new form_fenster(form, form_fenster_machen());
}

void backend::caption_zeigen(const TForm& form) {
  SetWindowTextW(hwnd_von(&form), breit(form.Caption()).c_str());
}

void backend::zeigen(TForm& form) {
  ShowWindow(hwnd_von(&form), SW_SHOW);
  UpdateWindow(hwnd_von(&form));
}

void backend::schliessen(TForm& form) {
  ShowWindow(hwnd_von(&form), SW_HIDE);
  form.geschlossen();
}

// A form's client area takes the size; Windows placed the window when it made it.
void backend::platz_zeigen(const TWinControl& control) {
  if (control.Parent()) {
    platzieren(control, true);
    return;
  }
  const SIZE groesse = fenster_groesse(static_cast<const TForm&>(control), dpi_von(control));
  SetWindowPos(hwnd_von(&control), nullptr, 0, 0, groesse.cx, groesse.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
