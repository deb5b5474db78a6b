#include <map>
#include <system_error>
#include <tuple>

#include "fenster.h"

namespace {

constexpr UINT_PTR unterklasse = 1;

LRESULT CALLBACK fenster_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                              DWORD_PTR daten) {
  if (msg == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, fenster_proc, unterklasse);
    return DefSubclassProc(hwnd, msg, wparam, lparam);
  }
  return reinterpret_cast<TWinControl::Fenster*>(daten)->nachricht(msg, wparam, lparam);
}

// The child window that sent a notification to its parent; null for other messages and for
// those of menus and of a window's own scroll bars.
HWND absender(UINT msg, LPARAM lparam) {
  switch (msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lparam);
    default:
      return nullptr;
  }
}

// Fonts live as long as the program: windows and device contexts may hold them to the end.
class schriften {
 public:
  schriften() = default;
  schriften(const schriften&) = delete;
  schriften& operator=(const schriften&) = delete;
  ~schriften() {
    for (const auto& [schluessel, schrift] : schriften_) {
      DeleteObject(schrift);
    }
  }

  // Sizes are points; at `dpi` a point is dpi / 72 pixels.
  HFONT schrift(const TFont& font, UINT dpi) {
    auto [eintrag, neu] = schriften_.try_emplace(std::tie(font.Name, font.Size, font.Bold, dpi));
    if (neu) {
      eintrag->second = CreateFontW(
          -MulDiv(font.Size, static_cast<int>(dpi), 72), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL,
          FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
          DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, breit(font.Name).c_str());
    }
    return eintrag->second;
  }

 private:
  std::map<std::tuple<std::string, int, bool, UINT>, HFONT> schriften_;
};

class messgeraet {
 public:
  messgeraet() : dc_(CreateCompatibleDC(nullptr)) {}
  messgeraet(const messgeraet&) = delete;
  messgeraet& operator=(const messgeraet&) = delete;
  ~messgeraet() { DeleteDC(dc_); }

  HDC dc() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

// A window of ours keeps its Fenster in GWLP_USERDATA, which is its creator's to use (comctl32
// exports GetWindowSubclass by ordinal only).
TWinControl::Fenster* fenster_von(HWND hwnd) {
  return reinterpret_cast<TWinControl::Fenster*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::wstring breit(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  const int laenge = static_cast<int>(text.size());
  std::wstring ergebnis(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, ergebnis.data(),
                      static_cast<int>(ergebnis.size()));
  return ergebnis;
}

RECT skaliert(const TRect& flaeche, UINT dpi) {
  const int links = skaliert(flaeche.Left, dpi);
  const int oben = skaliert(flaeche.Top, dpi);
  return {links, oben, links + skaliert(flaeche.Width, dpi), oben + skaliert(flaeche.Height, dpi)};
}

HFONT gdi_schrift(const TFont& font, UINT dpi) {
  static schriften alle;
  return alle.schrift(font, dpi);
}

HDC mess_dc(const TFont& font, UINT dpi) {
  static const messgeraet geraet;
  SelectObject(geraet.dc(), gdi_schrift(font, dpi));
  return geraet.dc();
}

void platzieren(const TWinControl& control, bool malen) {
  const RECT r = skaliert(control.BoundsRect(), dpi_von(control));
  SetWindowPos(hwnd_von(&control), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE | (malen ? 0 : SWP_NOREDRAW));
}

void schrift_setzen(const TWinControl& control, bool malen) {
  SendMessageW(hwnd_von(&control), WM_SETFONT,
               reinterpret_cast<WPARAM>(gdi_schrift(control.Font(), dpi_von(control))), malen);
}

HWND geprueft(HWND hwnd) {
  if (!hwnd) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
  return hwnd;
}

HWND kind_fenster(const TWinControl* parent, const wchar_t* klasse, DWORD stil, DWORD ex_stil) {
  static UINT_PTR naechste_id = 100;
  return geprueft(CreateWindowExW(ex_stil, klasse, L"", WS_CHILD | WS_VISIBLE | stil, 0, 0, 0, 0,
                                  hwnd_von(parent), reinterpret_cast<HMENU>(naechste_id++),
                                  GetModuleHandleW(nullptr), nullptr));
}

TWinControl::Fenster::Fenster(TWinControl& c, HWND h) : control(c), hwnd(h) {
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowSubclass(hwnd, fenster_proc, unterklasse, reinterpret_cast<DWORD_PTR>(this));
}

// Nothing of ours hears the window's last messages: the control is already half gone.
TWinControl::Fenster::~Fenster() {
  RemoveWindowSubclass(hwnd, fenster_proc, unterklasse);
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  zugang_trennen(zugang);
  DestroyWindow(hwnd);
}

LRESULT TWinControl::Fenster::nachricht(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_GETOBJECT && static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT)) {
    return zugang_antworten(control, wparam);
  }
  if (HWND kind = absender(msg, lparam)) {
    if (Fenster* sender = fenster_von(kind)) {
      return sender->meldung(msg, wparam, lparam);
    }
  }
  return standard(msg, wparam, lparam);
}

LRESULT TWinControl::Fenster::meldung(UINT msg, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(GetParent(hwnd), msg, wparam, lparam);
}

LRESULT TWinControl::Fenster::standard(UINT msg, WPARAM wparam, LPARAM lparam) const {
  return DefSubclassProc(hwnd, msg, wparam, lparam);
}

int zeilen_hoehe(const TFont& font, UINT dpi) {
  TEXTMETRICW masse{};
  GetTextMetricsW(mess_dc(font, dpi), &masse);
  return masse.tmHeight;
}

void backend::loeschen(TWinControl::Fenster* fenster) {
  delete fenster;
}

void* backend::handle(TWinControl::Fenster& fenster) {
  return fenster.hwnd;
}

// A window not on the screen has nothing to repaint: it is painted whole when shown. So the
// form's hundreds of controls, made before it is shown, cost no call to the window server.
void backend::ungueltig(const TWinControl& control, const TRect& flaeche) {
  const HWND hwnd = hwnd_von(&control);
  if (!IsWindowVisible(hwnd)) {
    return;
  }
  const RECT r = skaliert(flaeche, dpi_von(control));
  ::InvalidateRect(hwnd, &r, FALSE);
}

void backend::schrift_zeigen(const TWinControl& control) {
  schrift_setzen(control, IsWindowVisible(hwnd_von(&control)));
}

// A window has no name of its own on Win32; the control keeps it for FindControl.
void backend::name_zeigen(const TWinControl& /*control*/) {}

// Measured in the font made for 96 dots per inch, the control layer's pixels, whatever the
// screen: a label keeps its size in the form, and the backend scales it with the rest.
TSize backend::text_groesse(const TFont& font, std::string_view text) {
  const std::wstring zeichen = breit(text);
  SIZE groesse{};
  GetTextExtentPoint32W(mess_dc(font, USER_DEFAULT_SCREEN_DPI), zeichen.c_str(),
                        static_cast<int>(zeichen.size()), &groesse);
  return {groesse.cx, groesse.cy};
}

int backend::zeilen_hoehe(const TFont& font) {
  return ::zeilen_hoehe(font, USER_DEFAULT_SCREEN_DPI);
}
