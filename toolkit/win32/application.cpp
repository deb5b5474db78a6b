#include <objbase.h>

#include "fenster.h"

// Windows has a desktop for every program it starts; the classes of the standard controls
// and the scroll bar come from comctl32 6, which the manifest asks for. COM carries what
// screen readers ask of the windows.
void backend::starten() {
  INITCOMMONCONTROLSEX klassen{sizeof klassen, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&klassen);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

// The dialog manager gives every form Tab, Shift+Tab, the arrow keys in a group and Space on
// a button.
bool backend::schleife() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    HWND form = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (form && IsDialogMessageW(form, &msg)) {
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

void backend::schleife_beenden() {
  PostQuitMessage(0);
}

void backend::beenden() {
  CoUninitialize();
}
