#include <algorithm>
#include <map>

#include "fenster.h"

namespace {

// One pen per outline width, alive until the program ends.
HPEN umriss_stift(int breite) {
  static std::map<int, HPEN> stifte;
  auto [eintrag, neu] = stifte.try_emplace(breite);
  if (neu) {
    eintrag->second = CreatePen(PS_INSIDEFRAME, breite, RGB(0, 0, 0));
  }
  return eintrag->second;
}

// TCanvas on a GDI device context: each graphic control draws at its place in the window,
// scaled to the form's dpi.
class gdi_canvas final : public TCanvas {
 public:
  gdi_canvas(HDC dc, UINT dpi) : dc_(dc), dpi_(dpi) {
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
    SelectObject(dc_, umriss_stift(skaliert(1, dpi_)));
    SelectObject(dc_, GetStockObject(DC_BRUSH));
  }

  void Ursprung(int left, int top) override {
    links_ = left;
    oben_ = top;
  }

  void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) override {
    RECT r = auf_schirm(flaeche);
    const std::wstring zeichen = breit(text);
    SelectObject(dc_, gdi_schrift(font, dpi_));
    DrawTextW(dc_, zeichen.c_str(), static_cast<int>(zeichen.size()), &r,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  // The outline, one pixel at 96 dots per inch, lies inside the rectangle at any scale; colour
  // values keep red in the low byte, as GDI does.
  void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) override {
    const RECT r = auf_schirm(flaeche);
    if (klein_abgerundet(ellipse)) {
      ecke_auslassen(r, static_cast<COLORREF>(fuellung));
      return;
    }
    const int e = skaliert(ellipse, dpi_);
    SetDCBrushColor(dc_, static_cast<COLORREF>(fuellung));
    ::RoundRect(dc_, r.left, r.top, r.right, r.bottom, e, e);
  }

 private:
  // Scaled, the left-out corner is a square of the outline's width at all four corners alike.
  void ecke_auslassen(const RECT& r, COLORREF fuellung) const {
    const int stift = skaliert(1, dpi_);
    fuellen({r.left + stift, r.top, r.right - stift, r.bottom}, RGB(0, 0, 0));
    fuellen({r.left, r.top + stift, r.right, r.bottom - stift}, RGB(0, 0, 0));
    fuellen({r.left + stift, r.top + stift, r.right - stift, r.bottom - stift}, fuellung);
  }

  void fuellen(const RECT& r, COLORREF farbe) const {
    SetDCBrushColor(dc_, farbe);
    FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  RECT auf_schirm(const TRect& f) const {
    return skaliert({links_ + f.Left, oben_ + f.Top, f.Width, f.Height}, dpi_);
  }

  HDC dc_;
  UINT dpi_;
  int links_ = 0;
  int oben_ = 0;
};

// The part of the form's pixels at 96 dots per inch that covers `flaeche`, in pixels at `dpi`
// of a window's client area, and a pixel more at each side: a control's corner and size are
// rounded each on its own, so that its scaled place may reach a pixel further.
TRect im_formular(const RECT& flaeche, UINT dpi) {
  const int d = static_cast<int>(dpi);
  const auto abwaerts = [d](int wert) { return wert * USER_DEFAULT_SCREEN_DPI / d - 1; };
  const auto aufwaerts = [d](int wert) { return (wert * USER_DEFAULT_SCREEN_DPI + d - 1) / d + 1; };
  const int links = abwaerts(flaeche.left);
  const int oben = abwaerts(flaeche.top);
  return {links, oben, aufwaerts(flaeche.right) - links, aufwaerts(flaeche.bottom) - oben};
}

}  // namespace

LRESULT behaelter_fenster::nachricht(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT paints the background with the rest
    case WM_PAINT:
      malen();
      return 0;
    case WM_PRINTCLIENT: {
      RECT alles;
      GetClientRect(hwnd, &alles);
      zeichnen(reinterpret_cast<HDC>(wparam), alles);
      return 0;
    }
    default:
      return Fenster::nachricht(msg, wparam, lparam);
  }
}

// The bitmap every window paints into before its picture goes to the screen: one for all, as
// they paint one after the other, grown to the largest area asked for.
class puffer {
 public:
  puffer() = default;
  puffer(const puffer&) = delete;
  puffer& operator=(const puffer&) = delete;
  ~puffer() { freigeben(); }

  HDC fuer(HDC bildschirm, int breite, int hoehe) {
    if (!dc_ || breite > breite_ || hoehe > hoehe_) {
      freigeben();
      breite_ = std::max(breite, breite_);
      hoehe_ = std::max(hoehe, hoehe_);
      dc_ = CreateCompatibleDC(bildschirm);
      bild_ = CreateCompatibleBitmap(bildschirm, breite_, hoehe_);
      vorher_ = SelectObject(dc_, bild_);
    }
    return dc_;
  }

 private:
  void freigeben() {
    if (dc_) {
      SelectObject(dc_, vorher_);
      DeleteObject(bild_);
      DeleteDC(dc_);
    }
  }

  HDC dc_ = nullptr;
  HBITMAP bild_ = nullptr;
  HGDIOBJ vorher_ = nullptr;
  int breite_ = 0;
  int hoehe_ = 0;
};

// Background, then what the window's class draws of itself (a BUTTON group box its frame and
// caption: controls handle WM_PRINTCLIENT), then the graphic controls in `flaeche`.
void behaelter_fenster::zeichnen(HDC dc, const RECT& flaeche) {
  FillRect(dc, &flaeche, GetSysColorBrush(COLOR_BTNFACE));
  if (rahmen_betroffen(flaeche)) {
    standard(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  }
  const UINT dpi = dpi_von(control);
  gdi_canvas canvas(dc, dpi);
  control.PaintControls(canvas, im_formular(flaeche, dpi));
}

// A group box draws its frame and caption within a line of its font at the top and a few
// pixels at the other edges. A repaint inside them, as the markers' and digits' on a drag,
// leaves them out: on Wine the class takes over a millisecond for it.
bool behaelter_fenster::rahmen_betroffen(const RECT& flaeche) const {
  const UINT dpi = dpi_von(control);
  const int rand = skaliert(3, dpi);
  RECT innen;
  GetClientRect(hwnd, &innen);
  InflateRect(&innen, -rand, -rand);
  innen.top = zeilen_hoehe(control.Font(), dpi);
  return flaeche.left < innen.left || flaeche.top < innen.top || flaeche.right > innen.right ||
         flaeche.bottom > innen.bottom;
}

void behaelter_fenster::malen() {
  static puffer bild;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const RECT& r = ps.rcPaint;
  const int breite = r.right - r.left;
  const int hoehe = r.bottom - r.top;
  if (breite > 0 && hoehe > 0) {
    HDC puffer = bild.fuer(dc, breite, hoehe);
    SetViewportOrgEx(puffer, -r.left, -r.top, nullptr);
    zeichnen(puffer, r);
    BitBlt(dc, r.left, r.top, breite, hoehe, puffer, r.left, r.top, SRCCOPY);
  }
  EndPaint(hwnd, &ps);
}
