// Tells a test what Windows knows of the program's window, as one JSON object per line: first
// the form (client size, where its client area lies on the screen, the window's rectangle
// with its frame: left, top, width, height, and the system's colours of a window's background
// and of disabled text, as 0xRRGGBB), then every window in it with its parent, class,
// text, place, style, check state, a scroll bar's position and whether it has the focus.
// The program's graphic controls have no window; the test finds them in screenshots.
// Usage: auskunft.exe TITLE; exit code 1 when no such window is open.
//        auskunft.exe TITLE --fortlaufend: for each line it reads, the report (nothing when no
//        such window is open) and an empty line, until its input ends. One program answers a
//        whole test: a Wine process takes a quarter of a second to start. A line "rad N"
//        first turns the mouse wheel by N 120ths of a notch, away from the user when positive,
//        as a mouse's or a touchpad's driver tells Windows of it (SendInput): Windows sends
//        the window under the pointer a WM_MOUSEWHEEL of that delta. X has no wheel that
//        turns by part of a notch.
//        auskunft.exe TITLE --ende: the program file of the process that has the window, once
//        a handle holds that process, then its exit code when it has ended; exit code 1 when
//        no such window is open or its end stays unknown. A program that the shell started
//        from a shortcut is no child of whoever asked the shell, who cannot wait for it else.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "json_text.h"

namespace {

struct umfrage {
  HWND form;
  HWND fokus;
};

// A window's rectangle in its parent's client area, and on the screen.
void fenster_zeigen(HWND hwnd, const umfrage& u) {
  RECT r;
  GetWindowRect(hwnd, &r);
  const POINT bildschirm{r.left, r.top};
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  wchar_t klasse[64] = L"";
  GetClassNameW(hwnd, klasse, 64);
  wchar_t text[256] = L"";
  SendMessageW(hwnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  const bool knopf = lstrcmpiW(klasse, L"Button") == 0;
  const bool leiste = lstrcmpiW(klasse, L"ScrollBar") == 0;
  std::printf(
      "{\"hwnd\": %llu, \"eltern\": %llu, \"klasse\": %s, \"text\": %s, \"x\": %ld, \"y\": %ld, "
      "\"b\": %ld, \"h\": %ld, \"sx\": %ld, \"sy\": %ld, \"stil\": %lu, \"haken\": %d, "
      "\"position\": %d, \"fokus\": %s}\n",
      static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)),
      static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(GetParent(hwnd))),
      json_text(klasse).c_str(), json_text(text).c_str(), r.left, r.top, r.right - r.left,
      r.bottom - r.top, bildschirm.x, bildschirm.y,
      static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)),
      knopf ? static_cast<int>(SendMessageW(hwnd, BM_GETCHECK, 0, 0)) : -1,
      leiste ? GetScrollPos(hwnd, SB_CTL) : -1, hwnd == u.fokus ? "true" : "false");
}

// A COLORREF (0x00BBGGRR) as 0xRRGGBB.
unsigned long rgb(COLORREF farbe) {
  return static_cast<unsigned long>(GetRValue(farbe)) << 16 |
         static_cast<unsigned long>(GetGValue(farbe)) << 8 | GetBValue(farbe);
}

BOOL CALLBACK kind_zeigen(HWND hwnd, LPARAM daten) {
  fenster_zeigen(hwnd, *reinterpret_cast<const umfrage*>(daten));
  return TRUE;
}

// The form and its windows as they are now; false when no window has the title.
bool berichten(const wchar_t* titel) {
  HWND form = FindWindowW(nullptr, titel);
  if (!form) {
    return false;
  }
  GUITHREADINFO faden{};
  faden.cbSize = sizeof faden;
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &faden);
  RECT client;
  GetClientRect(form, &client);
  POINT ursprung{0, 0};
  ClientToScreen(form, &ursprung);
  RECT aussen;
  GetWindowRect(form, &aussen);
  std::printf(
      "{\"form\": %llu, \"b\": %ld, \"h\": %ld, \"sx\": %ld, \"sy\": %ld, \"aussen\": [%ld, %ld, "
      "%ld, %ld], \"aktiv\": %s, \"fensterfarbe\": %lu, \"grautext\": %lu}\n",
      static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(form)), client.right,
      client.bottom, ursprung.x, ursprung.y, aussen.left, aussen.top, aussen.right - aussen.left,
      aussen.bottom - aussen.top, faden.hwndActive == form ? "true" : "false",
      rgb(GetSysColor(COLOR_WINDOW)), rgb(GetSysColor(COLOR_GRAYTEXT)));
  umfrage u{form, faden.hwndFocus};
  EnumChildWindows(form, kind_zeigen, reinterpret_cast<LPARAM>(&u));
  return true;
}

// The window's process, told as it is held and as it ends; false when no window has the title
// or its end stays unknown.
bool ende_abwarten(const wchar_t* titel) {
  DWORD kennung = 0;
  HWND form = FindWindowW(nullptr, titel);
  HANDLE prozess =
      form && GetWindowThreadProcessId(form, &kennung)
          ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, kennung)
          : nullptr;
  if (!prozess) {
    return false;
  }
  wchar_t programm[MAX_PATH] = L"";
  DWORD laenge = MAX_PATH;
  QueryFullProcessImageNameW(prozess, 0, programm, &laenge);
  std::printf("{\"programm\": %s}\n", json_text(programm).c_str());
  std::fflush(stdout);
  DWORD code = 0;
  const bool geendet =
      WaitForSingleObject(prozess, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(prozess, &code);
  if (geendet) {
    std::printf("{\"exitcode\": %lu}\n", static_cast<unsigned long>(code));
  }
  CloseHandle(prozess);
  return geendet;
}

// A turn of the wheel, given to Windows as the input of a mouse.
void rad_drehen(int drehung) {
  INPUT eingabe{};
  eingabe.type = INPUT_MOUSE;
  eingabe.mi.dwFlags = MOUSEEVENTF_WHEEL;
  eingabe.mi.mouseData = static_cast<DWORD>(drehung);
  SendInput(1, &eingabe, sizeof eingabe);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2) {
    return berichten(argv[1]) ? 0 : 1;
  }
  if (argc == 3 && std::wcscmp(argv[2], L"--ende") == 0) {
    return ende_abwarten(argv[1]) ? 0 : 1;
  }
  if (argc != 3 || std::wcscmp(argv[2], L"--fortlaufend") != 0) {
    return 2;
  }
  char zeile[16];
  while (std::fgets(zeile, sizeof zeile, stdin)) {
    if (std::strncmp(zeile, "rad ", 4) == 0) {
      rad_drehen(std::atoi(zeile + 4));
    }
    berichten(argv[1]);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
