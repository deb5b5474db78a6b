#include "toolkit/application.h"

#include <objbase.h>

#include <vector>

#include "fenster.h"

TApplication Application;

struct TApplication::laufzeit {
  std::vector<std::unique_ptr<TForm>> forms;
};

namespace {

const TForm* hauptform = nullptr;

}  // namespace

void form_geschlossen(const TForm& form) {
  if (&form == hauptform) {
    PostQuitMessage(0);
  }
}

// Windows has a desktop for every program it starts; the classes of the standard controls
// and the scroll bar come from comctl32 6, which the manifest asks for. COM carries what
// screen readers ask of the windows.
void TApplication::Initialize() {
  INITCOMMONCONTROLSEX klassen{sizeof klassen, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&klassen);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  laufzeit_ = new laufzeit;
}

void TApplication::form_aufnehmen(std::unique_ptr<TForm> form) {
  laufzeit_->forms.push_back(std::move(form));
}

// The dialog manager gives every form Tab, Shift+Tab, the arrow keys in a group and Space on
// a button.
int TApplication::Run() {
  if (!laufzeit_->forms.empty()) {
    hauptform = laufzeit_->forms.front().get();
    laufzeit_->forms.front()->Show();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      HWND form = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
      if (form && IsDialogMessageW(form, &msg)) {
        continue;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  hauptform = nullptr;
  delete laufzeit_;
  laufzeit_ = nullptr;
  CoUninitialize();
  return 0;
}
