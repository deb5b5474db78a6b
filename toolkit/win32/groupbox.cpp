#include "toolkit/groupbox.h"

#include "fenster.h"

HWND box_machen(const TWinControl& box) {
  return kind_fenster(box.Parent(), L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

// The BUTTON class may paint a new caption at once, outside WM_PAINT; the box is painted again
// whole, with its graphic controls.
void box_beschriften(HWND box, const std::string& caption) {
  SetWindowTextW(box, breit(caption).c_str());
  ::InvalidateRect(box, nullptr, FALSE);
}

TWinControl::Fenster* backend::machen(TGroupBox& box) {
  return new behaelter_fenster(box, box_machen(box));
}

void backend::caption_zeigen(const TGroupBox& box) {
  box_beschriften(hwnd_von(&box), box.Caption());
}
