#include "toolkit/scrollbar.h"

#include <utility>

#include "fenster.h"

namespace {

// The standard scroll bar control. It tells its parent what the user did (WM_HSCROLL, handed
// back here); each action becomes a write of the control's Position, which clamps and raises
// OnChange only on a change. Its own keys already send the actions of the bar's key table
// (TScrollBar::aktion_der_taste) as SB_ codes.
struct leisten_fenster final : TWinControl::Fenster {
  using Fenster::Fenster;

  // While the user drags the thumb the bar draws it itself; a redraw of the whole bar on each
  // step would add nothing but time (on Wine two milliseconds).
  bool zieht = false;

  LRESULT meldung(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (msg == WM_HSCROLL) {
      verschieben(LOWORD(wparam));
      return 0;
    }
    return Fenster::meldung(msg, wparam, lparam);
  }

  LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam) override {
    switch (msg) {
      // WHEEL_DELTA to a notch, the bar's own unit.
      case WM_MOUSEWHEEL:
        leiste().rad_gedreht(GET_WHEEL_DELTA_WPARAM(wparam));
        return 0;
      case WM_MOUSEHWHEEL:  // tilted right: a step right
        leiste().rad_gedreht(-GET_WHEEL_DELTA_WPARAM(wparam));
        return 0;
      // Only the left button acts: no other button, and no context menu.
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
      case WM_MBUTTONDBLCLK:
      case WM_CONTEXTMENU:
        return 0;
      case WM_XBUTTONDOWN:
      case WM_XBUTTONUP:
      case WM_XBUTTONDBLCLK:
        return TRUE;
      default:
        return Fenster::nachricht(msg, wparam, lparam);
    }
  }

 private:
  TScrollBar& leiste() const { return static_cast<TScrollBar&>(control); }

  void verschieben(WORD aktion) {
    TScrollBar& l = leiste();
    switch (aktion) {
      case SB_LINELEFT:
      case SB_PAGELEFT:
        l.ausfuehren(TScrollBar::aktion::zurueck);
        break;
      case SB_LINERIGHT:
      case SB_PAGERIGHT:
        l.ausfuehren(TScrollBar::aktion::vor);
        break;
      case SB_THUMBTRACK:
        zieht = true;
        l.SetPosition(griff_position());
        break;
      case SB_THUMBPOSITION:
        l.SetPosition(griff_position());
        break;
      case SB_LEFT:
        l.ausfuehren(TScrollBar::aktion::anfang);
        break;
      case SB_RIGHT:
        l.ausfuehren(TScrollBar::aktion::ende);
        break;
      case SB_ENDSCROLL:
        if (std::exchange(zieht, false)) {
          InvalidateRect(hwnd, nullptr, FALSE);
        }
        break;
      default:
        break;
    }
  }

  // The thumb's place while dragged, in 32 bits, unlike the message's 16.
  int griff_position() const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd, SB_CTL, &info);
    return info.nTrackPos;
  }
};

}  // namespace

TScrollBar::TScrollBar(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<leisten_fenster>(
      *this, kind_fenster(parent, L"SCROLLBAR", SBS_HORZ | WS_TABSTOP)));
  bereich_zeigen();
}

// No page: the thumb has its least size, and a click into the trough steps by 1.
void TScrollBar::bereich_zeigen() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  info.nMin = min_;
  info.nMax = max_;
  info.nPage = 0;
  info.nPos = position_;
  // Windows itself tells screen readers of a scroll bar's new position (EVENT_OBJECT_VALUECHANGE).
  SetScrollInfo(fenster().hwnd, SB_CTL, &info, !static_cast<leisten_fenster&>(fenster()).zieht);
}

void TScrollBar::zugang_geaendert(zugang art) {
  zugang_melden(art == zugang::name ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_DESCRIPTIONCHANGE,
                fenster().hwnd, CHILDID_SELF);
}
