#include <algorithm>

#include "fenster.h"

namespace {

// TCanvas on a GDI device context: each graphic control draws at its place in the window.
class gdi_canvas final : public TCanvas {
 public:
  explicit gdi_canvas(HDC dc) : dc_(dc) {
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    SelectObject(dc_, GetStockObject(DC_BRUSH));
  }

  void Ursprung(int left, int top) override {
    links_ = left;
    oben_ = top;
  }

  void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) override {
    RECT r = verschoben(flaeche);
    const std::wstring zeichen = breit(text);
    SelectObject(dc_, gdi_schrift(font));
    DrawTextW(dc_, zeichen.c_str(), static_cast<int>(zeichen.size()), &r,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  // The stock black pen is one pixel wide; colour values keep red in the low byte, as GDI does.
  void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) override {
    const RECT r = verschoben(flaeche);
    SetDCBrushColor(dc_, static_cast<COLORREF>(fuellung));
    ::RoundRect(dc_, r.left, r.top, r.right, r.bottom, ellipse, ellipse);
  }

 private:
  RECT verschoben(const TRect& f) const {
    return {links_ + f.Left, oben_ + f.Top, links_ + f.Right(), oben_ + f.Bottom()};
  }

  HDC dc_;
  int links_ = 0;
  int oben_ = 0;
};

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
  gdi_canvas canvas(dc);
  control.PaintControls(canvas, {flaeche.left, flaeche.top, flaeche.right - flaeche.left,
                                 flaeche.bottom - flaeche.top});
}

// A group box draws its frame and caption within a line of its font at the top and a few
// pixels at the other edges. A repaint inside them, as the markers' and digits' on a drag,
// leaves them out: on Wine the class takes over a millisecond for it.
bool behaelter_fenster::rahmen_betroffen(const RECT& flaeche) const {
  constexpr int rand = 3;
  RECT innen;
  GetClientRect(hwnd, &innen);
  InflateRect(&innen, -rand, -rand);
  innen.top = zeilen_hoehe(control.Font());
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
