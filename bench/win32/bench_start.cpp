// Start-up to the first painted frame under Wine: from CreateProcess until the new process
// waits for input (WaitForInputIdle), which is after its window was shown and painted, as
// both programs paint it before they enter their message loop. The program and the baseline
// start in turns; each is then closed (WM_CLOSE to its window) and must end with exit code 0.
// Usage: bench_start.exe PROGRAM.exe BASELINE.exe RUNS

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "messen.h"

namespace {

BOOL CALLBACK schliessen(HWND hwnd, LPARAM /*daten*/) {
  if (IsWindowVisible(hwnd)) {
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

// Milliseconds to the first frame; negative if the program failed.
double starten(const wchar_t* programm) {
  std::wstring befehl = L"\"" + std::wstring(programm) + L"\"";
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION prozess{};
  const double anfang = jetzt_ms();
  if (!CreateProcessW(programm, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &prozess)) {
    return -1;
  }
  const bool bereit = WaitForInputIdle(prozess.hProcess, 60000) == 0;
  const double dauer = jetzt_ms() - anfang;
  EnumThreadWindows(prozess.dwThreadId, schliessen, 0);
  DWORD code = 1;
  const bool beendet = WaitForSingleObject(prozess.hProcess, 60000) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(prozess.hProcess, &code) && code == 0;
  CloseHandle(prozess.hThread);
  CloseHandle(prozess.hProcess);
  return bereit && beendet ? dauer : -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    return 2;
  }
  const int runden = _wtoi(argv[3]);
  std::vector<double> programm, basis;
  starten(argv[1]);  // the first start of each fills Wine's and the system's caches
  starten(argv[2]);
  for (int i = 0; i < runden; ++i) {
    for (int welches : {i % 2, 1 - i % 2}) {
      const double t = starten(argv[1 + welches]);
      if (t < 0) {
        std::fwprintf(stderr, L"%ls did not start, paint and end with 0\n", argv[1 + welches]);
        return 1;
      }
      (welches == 0 ? programm : basis).push_back(t);
    }
  }
  zeile("start-up to the first painted frame", median(programm), "ms", "a window with one label",
        median(basis), "<= 1.2x");
  return 0;
}
