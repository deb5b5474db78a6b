// The baseline of the start-up benchmark: a window of the program's size with one text label
// (a STATIC control in the program's font), built with the same flags and resources, shown
// and painted as the program shows its window; closing it ends it with exit code 0.

#include <windows.h>

namespace {

LRESULT CALLBACK fenster_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

}  // namespace

int main() {
  const HINSTANCE programm = GetModuleHandleW(nullptr);
  WNDCLASSEXW k{};
  k.cbSize = sizeof k;
  k.lpfnWndProc = fenster_proc;
  k.hInstance = programm;
  k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  k.lpszClassName = L"ein_label";
  RegisterClassExW(&k);
  RECT aussen{0, 0, 769, 587};
  AdjustWindowRectEx(&aussen, WS_OVERLAPPEDWINDOW, FALSE, 0);
  HWND fenster = CreateWindowExW(0, L"ein_label", L"Form1", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, aussen.right - aussen.left,
                                 aussen.bottom - aussen.top, nullptr, nullptr, programm, nullptr);
  HWND label = CreateWindowExW(0, L"STATIC", L"0", WS_CHILD | WS_VISIBLE, 8, 8, 100, 32, fenster,
                               nullptr, programm, nullptr);
  HFONT schrift = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), FALSE);
  ShowWindow(fenster, SW_SHOW);
  UpdateWindow(fenster);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    DispatchMessageW(&msg);
  }
  DestroyWindow(fenster);
  DeleteObject(schrift);
  return 0;
}
