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

// The top-level window: closing it closes the form, and the focus is kept as a dialog keeps
// it: on the control that had it when the window was last active, else on the first Tab stop.
struct form_fenster final : behaelter_fenster {
  using behaelter_fenster::behaelter_fenster;

  LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam) override {
    switch (msg) {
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

  HWND fokus_ = nullptr;
};

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  fenster_einsetzen(std::make_unique<form_fenster>(*this, form_fenster_machen()));
}

TForm::~TForm() = default;

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  SetWindowTextW(fenster().hwnd, breit(caption_).c_str());
}

void TForm::Show() {
  ShowWindow(fenster().hwnd, SW_SHOW);
  UpdateWindow(fenster().hwnd);
}

void TForm::Close() {
  ShowWindow(fenster().hwnd, SW_HIDE);
  form_geschlossen(*this);
}

// The client area takes the size; Windows placed the window when it made it.
void TForm::BoundsChanged(const TRect& /*vorher*/) {
  RECT aussen{0, 0, Width(), Height()};
  AdjustWindowRectEx(&aussen, form_stil, FALSE, form_ex_stil);
  SetWindowPos(fenster().hwnd, nullptr, 0, 0, aussen.right - aussen.left,
               aussen.bottom - aussen.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
