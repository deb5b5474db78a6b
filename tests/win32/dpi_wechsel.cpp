// Moves a window to a monitor of another scale as Windows does: asks it for its size at the new
// dots per inch (WM_GETDPISCALEDSIZE), then tells it the new dpi with the rectangle suggested
// there (WM_DPICHANGED), and prints as one JSON object that rectangle (left, top, width,
// height) and the size of the frame Windows gives a window of its styles at that dpi
// (AdjustWindowRectExForDpi). Both messages carry pointers, which Windows hands over only within a
// process: a hook on the window's thread (WH_CALLWNDPROC), which Windows runs in the program with
// this DLL loaded there, sends them when this DLL's own message comes. Usage: rundll32.exe
// dpi_wechsel.dll,wechseln TITLE DPI X Y (X, Y: the suggested rectangle's top-left corner on the
// screen); exit code 1 when no such window is open, 2 when the arguments are wrong or the hook did
// not run, each said on standard error. rundll32 itself ends with 0 and prints nothing when it
// cannot load this DLL.

#include <windows.h>
// after windows.h, which it needs
#include <windowsx.h>

#include <cstdio>

namespace {

const wchar_t* const vorschlag_name = L"dpi_wechsel_vorschlag";

// The same number in every process that asks for it.
UINT auftrag() {
  return RegisterWindowMessageW(L"dpi_wechsel_auftrag");
}

// Runs in the program. The size Windows would suggest by itself is the window's, scaled; the
// window may answer with its own. The size suggested is left on the window for the caller.
void wechseln_in_programm(HWND fenster, UINT dpi, POINT ecke) {
  RECT jetzt;
  GetWindowRect(fenster, &jetzt);
  const int alt = static_cast<int>(GetDpiForWindow(fenster));
  SIZE groesse{MulDiv(jetzt.right - jetzt.left, static_cast<int>(dpi), alt),
               MulDiv(jetzt.bottom - jetzt.top, static_cast<int>(dpi), alt)};
  SendMessageW(fenster, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&groesse));
  RECT vorschlag{ecke.x, ecke.y, ecke.x + groesse.cx, ecke.y + groesse.cy};
  SendMessageW(fenster, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&vorschlag));
  SetPropW(fenster, vorschlag_name,
           reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(MAKELONG(groesse.cx, groesse.cy))));
}

LRESULT CALLBACK haken(int code, WPARAM wparam, LPARAM lparam) {
  const auto* gesendet = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && gesendet->message == auftrag()) {
    wechseln_in_programm(gesendet->hwnd, static_cast<UINT>(gesendet->wParam),
                         {GET_X_LPARAM(gesendet->lParam), GET_Y_LPARAM(gesendet->lParam)});
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

HMODULE dieses_modul() {
  HMODULE modul = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&haken), &modul);
  return modul;
}

int ausfuehren(const char* befehl) {
  char titel[256] = "";
  unsigned dpi = 0;
  int x = 0;
  int y = 0;
  if (std::sscanf(befehl, "%255s %u %d %d", titel, &dpi, &x, &y) != 4) {
    return 2;
  }
  HWND fenster = FindWindowA(nullptr, titel);
  if (!fenster) {
    std::fprintf(stderr, "no window %s\n", titel);
    return 1;
  }
  HHOOK eingehakt = SetWindowsHookExW(WH_CALLWNDPROC, haken, dieses_modul(),
                                      GetWindowThreadProcessId(fenster, nullptr));
  if (!eingehakt) {
    std::fprintf(stderr, "no hook on the window's thread: error %lu\n", GetLastError());
    return 2;
  }
  SendMessageW(fenster, auftrag(), dpi, MAKELPARAM(x, y));
  UnhookWindowsHookEx(eingehakt);
  const auto groesse = reinterpret_cast<ULONG_PTR>(RemovePropW(fenster, vorschlag_name));
  if (!groesse) {
    std::fprintf(stderr, "the hook did not run in the program\n");
    return 2;
  }
  RECT rahmen{};
  AdjustWindowRectExForDpi(&rahmen, static_cast<DWORD>(GetWindowLongW(fenster, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(fenster, GWL_EXSTYLE)), dpi);
  std::printf("{\"vorschlag\": [%d, %d, %d, %d], \"rahmen\": [%ld, %ld]}\n", x, y, LOWORD(groesse),
              HIWORD(groesse), rahmen.right - rahmen.left, rahmen.bottom - rahmen.top);
  std::fflush(stdout);
  return 0;
}

}  // namespace

extern "C" __declspec(dllexport) void CALLBACK wechseln(HWND, HINSTANCE, LPSTR befehl, int) {
  ExitProcess(static_cast<UINT>(ausfuehren(befehl)));
}
