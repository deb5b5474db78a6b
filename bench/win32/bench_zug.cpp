// One step of a drag of the scroll bar's thumb in the program's window under Wine: the mouse
// moved (SendInput), the bar's report of the new place, the refresh it raises and the repaint
// of all that it invalidated. Each step's end sends the next move, so the time between two
// ends is one step. Against the same drag of a bare scroll bar in a window of the same size
// whose one label shows the value. Ten drags over the whole bar, the program's and the
// baseline's in turns; the median step.

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "messen.h"
#include "toolkit/application.h"
#include "unit1.h"

namespace {

constexpr int schritt_px = 3;  // two values of the bar's 256 at least: every move changes it

void maus(DWORD art, POINT wo = {}) {
  INPUT eingabe{};
  eingabe.type = INPUT_MOUSE;
  eingabe.mi.dwFlags = art | MOUSEEVENTF_ABSOLUTE;
  eingabe.mi.dx = MulDiv(wo.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  eingabe.mi.dy = MulDiv(wo.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  SendInput(1, &eingabe, sizeof eingabe);
}

// A drag from one end of the bar to the other, one move at a time.
class zug {
 public:
  // Runs the drag; returns the times of its steps in milliseconds.
  std::vector<double> ziehen(HWND leiste, HWND fenster, bool nach_rechts) {
    leiste_ = leiste;
    fenster_ = fenster;
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(leiste, OBJID_CLIENT, &info);
    const int mitte_y = (info.rcScrollBar.top + info.rcScrollBar.bottom) / 2;
    const int griff = info.rcScrollBar.left + (info.xyThumbTop + info.xyThumbBottom) / 2;
    ziel_ = nach_rechts ? 255 : 0;
    richtung_ = nach_rechts ? schritt_px : -schritt_px;
    wo_ = {griff, mitte_y};
    zeiten_.clear();
    ende_ = jetzt_ms();
    fertig_ = false;
    maus(MOUSEEVENTF_MOVE, wo_);
    maus(MOUSEEVENTF_LEFTDOWN, wo_);
    weiter();
    MSG msg;
    while (!fertig_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
      DispatchMessageW(&msg);
    }
    return zeiten_;
  }

  // The end of a step: what it invalidated is painted, then the mouse moves on.
  void schritt_fertig() {
    if (!leiste_) {
      return;
    }
    RedrawWindow(fenster_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const double jetzt = jetzt_ms();
    zeiten_.push_back(jetzt - std::exchange(ende_, jetzt));
    weiter();
  }

 private:
  // Until the thumb reaches the end of the bar.
  void weiter() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(leiste_, SB_CTL, &info);
    wo_.x += richtung_;
    if (!zeiten_.empty() && info.nTrackPos == ziel_) {
      maus(MOUSEEVENTF_LEFTUP, wo_);
      leiste_ = nullptr;
      fertig_ = true;
      return;
    }
    maus(MOUSEEVENTF_MOVE, wo_);
  }

  HWND leiste_ = nullptr;
  HWND fenster_ = nullptr;
  POINT wo_{};
  int ziel_ = 0;  // the position where the drag ends
  int richtung_ = 0;
  double ende_ = 0;
  bool fertig_ = true;
  std::vector<double> zeiten_;
};

zug messung;

// The baseline: a scroll bar and a label showing its value, handled as the program handles
// its bar (no redraw of the bar while its thumb is dragged).
LRESULT CALLBACK basis_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_HSCROLL && LOWORD(wparam) == SB_THUMBTRACK) {
    const HWND leiste = reinterpret_cast<HWND>(lparam);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(leiste, SB_CTL, &info);
    info.fMask = SIF_POS;
    info.nPos = info.nTrackPos;
    SetScrollInfo(leiste, SB_CTL, &info, FALSE);
    SetWindowTextW(GetWindow(hwnd, GW_CHILD), std::to_wstring(info.nPos).c_str());
    messung.schritt_fertig();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

struct basis_fenster {
  HWND fenster;
  HWND leiste;

  basis_fenster() {
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.lpfnWndProc = basis_proc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = L"basis";
    RegisterClassExW(&k);
    RECT aussen{0, 0, 769, 587};
    AdjustWindowRectEx(&aussen, WS_OVERLAPPEDWINDOW, FALSE, 0);
    fenster = CreateWindowExW(0, L"basis", L"Basis", WS_OVERLAPPEDWINDOW, 0, 0,
                              aussen.right - aussen.left, aussen.bottom - aussen.top, nullptr,
                              nullptr, k.hInstance, nullptr);
    CreateWindowExW(0, L"STATIC", L"0", WS_CHILD | WS_VISIBLE, 8, 8, 100, 32, fenster, nullptr,
                    k.hInstance, nullptr);
    leiste = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_HORZ, 312, 464, 442,
                             17, fenster, nullptr, k.hInstance, nullptr);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 255;
    SetScrollInfo(leiste, SB_CTL, &info, TRUE);
  }
  ~basis_fenster() { DestroyWindow(fenster); }
};

// Shows the window alone and in front, as a user sees it while dragging.
void vorne(HWND fenster) {
  ShowWindow(fenster, SW_SHOW);
  SetForegroundWindow(fenster);
  RedrawWindow(fenster, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace

int main() {
  Application.Initialize();
  const std::unique_ptr<TForm1> form = TForm::Create(Form1);
  TScrollBar* leiste = form->ScrollBar1;
  leiste->OnChange = [vorher = std::move(leiste->OnChange)](TObject* sender) {
    ausloesen(vorher, sender);
    messung.schritt_fertig();
  };
  const basis_fenster basis;
  const auto form_fenster = static_cast<HWND>(form->Handle());
  std::vector<double> programm, grundlinie;
  for (int runde = 0; runde < 10; ++runde) {
    const bool nach_rechts = runde % 2 == 0;
    ShowWindow(basis.fenster, SW_HIDE);
    vorne(form_fenster);
    for (double t :
         messung.ziehen(static_cast<HWND>(leiste->Handle()), form_fenster, nach_rechts)) {
      programm.push_back(t);
    }
    ShowWindow(form_fenster, SW_HIDE);
    vorne(basis.fenster);
    for (double t : messung.ziehen(basis.leiste, basis.fenster, nach_rechts)) {
      grundlinie.push_back(t);
    }
  }
  if (programm.size() < 100 || grundlinie.size() < 100) {
    std::fprintf(stderr, "the drags made %zu and %zu steps\n", programm.size(), grundlinie.size());
    return 1;
  }
  zeile("one drag step: move, position, refresh, repaint", median(programm) * 1000, "us",
        "the bare bar dragged, a label shows it", median(grundlinie) * 1000, "<= 1 ms");
  return 0;
}
