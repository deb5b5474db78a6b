#include "toolkit/groupbox.h"

#include "fenster.h"

// The BUTTON class may paint a new caption at once, outside WM_PAINT; the box is painted again
// whole, with its graphic controls.
void box_beschriften(HWND box, const std::string& caption) {
  SetWindowTextW(box, breit(caption).c_str());
  ::InvalidateRect(box, nullptr, FALSE);
}

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<behaelter_fenster>(
      *this, kind_fenster(parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)));
}

void TGroupBox::caption_zeigen() {
  box_beschriften(fenster().hwnd, caption_);
}
