#include "toolkit/scrollbar.h"

#include <optional>
#include <utility>

#include "fenster.h"

namespace {

std::optional<TScrollBar::taste> leisten_taste(WPARAM taste) {
  using enum TScrollBar::taste;
  switch (taste) {
    case VK_LEFT:
      return links;
    case VK_RIGHT:
      return rechts;
    case VK_UP:
      return hoch;
    case VK_DOWN:
      return runter;
    case VK_PRIOR:
      return bild_hoch;
    case VK_NEXT:
      return bild_runter;
    case VK_HOME:
      return pos1;
    case VK_END:
      return ende;
    default:
      return std::nullopt;
  }
}

// The standard scroll bar control. Its keys are taken before it sees them and go through the
// bar's key table; what the mouse does it tells its parent (WM_HSCROLL, handed back here).
// Each action becomes a write of the control's Position, which clamps and raises OnChange
// only on a change.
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
      // The class hides the thumb's blinking caret when a key goes down and shows it again
      // when it comes up (WM_KEYUP, its own), so that it is seen at once where the key moved it.
      case WM_KEYDOWN:
        if (const auto taste = leisten_taste(wparam)) {
          if (!(HIWORD(lparam) & KF_REPEAT)) {
            HideCaret(hwnd);
          }
          leiste().taste_gedrueckt(*taste);
          return 0;
        }
        return Fenster::nachricht(msg, wparam, lparam);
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

  // The arrows and the trough step, the thumb is dragged.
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

TWinControl::Fenster* backend::machen(TScrollBar& leiste) {
  return new leisten_fenster(leiste,
                             kind_fenster(leiste.Parent(), L"SCROLLBAR", SBS_HORZ | WS_TABSTOP));
}

// No page: the thumb has its least size, and a click into the trough steps by 1.
void backend::bereich_zeigen(const TScrollBar& leiste) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  info.nMin = leiste.Min();
  info.nMax = leiste.Max();
  info.nPage = 0;
  info.nPos = leiste.Position();
  // Windows itself tells screen readers of a scroll bar's new position (EVENT_OBJECT_VALUECHANGE).
  const auto& fenster = static_cast<const leisten_fenster&>(leiste.fenster());
  SetScrollInfo(fenster.hwnd, SB_CTL, &info, !fenster.zieht);
}
