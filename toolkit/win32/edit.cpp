#include "toolkit/edit.h"

#include "fenster.h"

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(
      *this, kind_fenster(parent, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)));
}

TEdit::~TEdit() = default;

void TEdit::SetText(std::string_view text) {
  if (text == text_) {
    return;
  }
  text_ = std::string(text);
  // Windows itself tells screen readers of an edit control's new value (EVENT_OBJECT_VALUECHANGE).
  SetWindowTextW(fenster().hwnd, breit(text_).c_str());
}

void TEdit::SetEnabled(bool enabled) {
  enabled_ = enabled;
  EnableWindow(fenster().hwnd, enabled);
}

// The font's line height plus the frame, in the control layer's pixels.
void TEdit::FontChanged() {
  TWinControl::FontChanged();
  constexpr int rahmen = 8;
  SetHeight(zeilen_hoehe(Font(), USER_DEFAULT_SCREEN_DPI) + rahmen);
}
