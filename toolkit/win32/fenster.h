#pragma once

// The Win32 backend: what toolkit/backend.h declares, on user32, gdi32, comctl32 6 and oleacc:
// - the window (an HWND) behind each windowed control, its place (a form's: its client area's
//   size), its font (WM_SETFONT) and the painting of its graphic controls, double-buffered;
// - the forms (a top-level window of a class of its own; closed, it is hidden and reports it
//   with TForm::geschlossen), group boxes (BUTTON, BS_GROUPBOX), radio groups (a group box with
//   BS_AUTORADIOBUTTON items, placed by item_flaeche below the caption's line), the scroll bar
//   (SCROLLBAR), buttons (BUTTON, BS_PUSHBUTTON), fields (EDIT), and the message loop, with
//   IsDialogMessage;
// - text extents, and TCanvas over a GDI device context;
// - what screen readers see of every control, graphic ones included, and the WinEvents that
//   tell them of a change (zugang.cpp); a field's and the bar's new value Windows announces
//   itself.
// Where it differs: Handle() is the HWND; a window has no name of its own (name_zeigen shows
// nothing), and screen readers keep nothing of a graphic control (grafik_entfernt drops
// nothing). The dialog manager gives Tab; the bar's keys and the radio items' arrows are taken
// from the windows before their classes see them and go to the controls' taste_gedrueckt,
// while the SCROLLBAR control turns the mouse's clicks and drags into SB_ codes itself, which
// map onto the bar's actions.
// Every window is subclassed (SetWindowSubclass): a BUTTON group box keeps to itself what its
// children tell it, so each container hands a child's WM_COMMAND, WM_HSCROLL and WM_CTLCOLOR*
// back to the child's own Fenster.
// The program is aware of each monitor's scale (its manifest says so, per monitor V2): the
// control layer's rectangles stay pixels at 96 dots per inch, and here every window is placed
// at its rectangle scaled by the form's dpi / 96, with fonts made for that dpi and graphic
// controls drawn at that scale. Moved to a monitor of another scale (WM_DPICHANGED), the form
// takes the rectangle Windows suggests and lays itself out again.

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <string>
#include <string_view>

#include "toolkit/backend.h"

class zugang_objekt;

struct TWinControl::Fenster {
  // Takes over `hwnd`, which must be a window just made for `control`.
  Fenster(TWinControl& control, HWND hwnd);
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
  virtual ~Fenster();

  // A message to the window itself; the default is the window class's own answer.
  virtual LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam);
  // A notification the window sent its parent, handed back to it; the default is what the
  // parent's DefWindowProc would answer.
  virtual LRESULT meldung(UINT msg, WPARAM wparam, LPARAM lparam);

  LRESULT standard(UINT msg, WPARAM wparam, LPARAM lparam) const;

  TWinControl& control;
  const HWND hwnd;
  zugang_objekt* zugang = nullptr;  // what screen readers see of it, made when first asked
};

// A window that holds other controls: it paints its background, what its class draws (a group
// box's frame and caption) and then its graphic controls, all into one bitmap, so that a drag
// that recolours markers shows no flicker.
struct behaelter_fenster : TWinControl::Fenster {
  using Fenster::Fenster;
  LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  void malen();
  void zeichnen(HDC dc, const RECT& flaeche);
  bool rahmen_betroffen(const RECT& flaeche) const;
};

inline HWND hwnd_von(const TWinControl* control) {
  return control->fenster().hwnd;
}

// The Fenster of a window of ours; null for other windows, such as a radio group's items.
TWinControl::Fenster* fenster_von(HWND hwnd);

// The window just made; throws when Windows made none.
HWND geprueft(HWND hwnd);

// A child window of the class, in `parent`'s window; ids start above IDOK and IDCANCEL, which
// the dialog manager sends for Enter and Escape.
HWND kind_fenster(const TWinControl* parent, const wchar_t* klasse, DWORD stil, DWORD ex_stil = 0);

// Text of the neutral layer (UTF-8) for Win32 (UTF-16).
std::wstring breit(std::string_view text);

// The dots per inch of the screen the form holding `control` is on.
UINT dpi_von(const TControl& control);

// A length in pixels at 96 dots per inch, at `dpi`; rounded as Windows rounds (MulDiv).
inline int skaliert(int laenge, UINT dpi) {
  return MulDiv(laenge, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}
// A rectangle at 96 dots per inch, at `dpi`: its corner and its size each scaled.
RECT skaliert(const TRect& flaeche, UINT dpi);

// One HFONT per distinct face, size, style and dpi, alive until the program ends.
HFONT gdi_schrift(const TFont& font, UINT dpi);
// A memory device context with `font` selected at `dpi`, for measuring text.
HDC mess_dc(const TFont& font, UINT dpi);

// The window at its control's rectangle and with its font, both at the form's dpi; unless
// `malen`, the caller repaints it.
void platzieren(const TWinControl& control, bool malen);
void schrift_setzen(const TWinControl& control, bool malen);

// The height of a line of text in the font at `dpi`, in pixels.
int zeilen_hoehe(const TFont& font, UINT dpi);

// The window of a group box or a radio group: a BUTTON group box that holds other windows.
HWND box_machen(const TWinControl& box);
// A group box's caption, with the box repainted around it.
void box_beschriften(HWND box, const std::string& caption);

// The window's IAccessible (zugang.cpp), as WM_GETOBJECT answers it for OBJID_CLIENT; it is
// told when the window goes.
zugang_objekt* zugang_von(TWinControl& control);
LRESULT zugang_antworten(TWinControl& control, WPARAM wparam);
void zugang_trennen(zugang_objekt* objekt);
