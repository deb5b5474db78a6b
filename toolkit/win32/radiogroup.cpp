#include "toolkit/radiogroup.h"

#include <vector>

#include "fenster.h"

namespace {

// The group's box and its items, BS_AUTORADIOBUTTON children in one column, the first with
// WS_GROUP. The items take the arrow keys themselves and move the choice as the dialog manager
// would, wrapping round: the dialog manager's own group search (GetNextDlgGroupItem) does not
// reach into a group inside a box inside the form on Wine.
struct gruppen_fenster final : behaelter_fenster {
  using behaelter_fenster::behaelter_fenster;

  std::vector<HWND> knoepfe;

  LRESULT nachricht(UINT msg, WPARAM wparam, LPARAM lparam) override {
    switch (msg) {
      case WM_COMMAND:
        if (HIWORD(wparam) == BN_CLICKED && geklickt(reinterpret_cast<HWND>(lparam))) {
          return 0;
        }
        break;
      case WM_SIZE:
        anordnen(true);
        break;
      case WM_SETFONT:  // the caption's height, and so the items' places, follow the font
        for (HWND knopf : knoepfe) {
          SendMessageW(knopf, WM_SETFONT, wparam, lparam);
        }
        anordnen(lparam != 0);
        break;
      default:
        break;
    }
    return behaelter_fenster::nachricht(msg, wparam, lparam);
  }

  // One column below the caption, the items spread evenly over the box's height; in pixels
  // at the form's dpi.
  void anordnen(bool malen) const {
    if (knoepfe.empty()) {
      return;
    }
    const UINT dpi = dpi_von(control);
    const int rand = skaliert(8, dpi);
    const int unten = skaliert(4, dpi);
    const int oben = zeilen_hoehe(control.Font(), dpi);
    RECT box;
    GetClientRect(hwnd, &box);
    const int hoehe = (box.bottom - oben - unten) / static_cast<int>(knoepfe.size());
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
      MoveWindow(knoepfe[i], rand, oben + static_cast<int>(i) * hoehe, box.right - 2 * rand, hoehe,
                 malen);
    }
  }

  // An arrow key on an item: the next or previous item is chosen and takes the focus.
  void pfeil(WPARAM taste) {
    const int schritt = taste == VK_UP || taste == VK_LEFT ? -1 : 1;
    const int neu = static_cast<TRadioGroup&>(control).weiter_waehlen(schritt);
    SetFocus(knoepfe[static_cast<std::size_t>(neu)]);
  }

 private:
  bool geklickt(HWND knopf) {
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
      if (knoepfe[i] == knopf) {
        static_cast<TRadioGroup&>(control).SetItemIndex(static_cast<int>(i));
        return true;
      }
    }
    return false;
  }
};

bool ist_pfeil(WPARAM taste) {
  return taste == VK_UP || taste == VK_DOWN || taste == VK_LEFT || taste == VK_RIGHT;
}

constexpr UINT_PTR knopf_unterklasse = 1;

LRESULT CALLBACK knopf_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                            DWORD_PTR daten) {
  switch (msg) {
    case WM_GETDLGCODE:
      return DefSubclassProc(hwnd, msg, wparam, lparam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (ist_pfeil(wparam)) {
        reinterpret_cast<gruppen_fenster*>(daten)->pfeil(wparam);
        return 0;
      }
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, knopf_proc, knopf_unterklasse);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wparam, lparam);
}

}  // namespace

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<gruppen_fenster>(
      *this, kind_fenster(parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)));
}

void TRadioGroup::caption_zeigen() {
  box_beschriften(fenster().hwnd, caption_);
}

void TRadioGroup::knoepfe_bauen() {
  auto& gruppe = static_cast<gruppen_fenster&>(fenster());
  for (HWND knopf : gruppe.knoepfe) {
    DestroyWindow(knopf);
  }
  gruppe.knoepfe.clear();
  const auto schrift = reinterpret_cast<WPARAM>(gdi_schrift(Font(), dpi_von(*this)));
  for (const std::string& item : items_) {
    HWND knopf =
        kind_fenster(this, L"BUTTON", BS_AUTORADIOBUTTON | (gruppe.knoepfe.empty() ? WS_GROUP : 0));
    SetWindowTextW(knopf, breit(item).c_str());
    SendMessageW(knopf, WM_SETFONT, schrift, FALSE);
    SetWindowSubclass(knopf, knopf_proc, knopf_unterklasse, reinterpret_cast<DWORD_PTR>(&gruppe));
    gruppe.knoepfe.push_back(knopf);
  }
  knopf_waehlen(item_index_);
  gruppe.anordnen(true);
}

// Only the chosen item is a Tab stop, so that Tab enters the group on it. Screen readers hear
// of each item's new state as of the group's child n + 1.
void TRadioGroup::knopf_waehlen(int index) {
  const std::vector<HWND>& knoepfe = static_cast<gruppen_fenster&>(fenster()).knoepfe;
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    const bool gewaehlt = static_cast<int>(i) == index;
    SendMessageW(knoepfe[i], BM_SETCHECK, gewaehlt ? BST_CHECKED : BST_UNCHECKED, 0);
    const LONG_PTR stil = GetWindowLongPtrW(knoepfe[i], GWL_STYLE);
    SetWindowLongPtrW(knoepfe[i], GWL_STYLE, gewaehlt ? stil | WS_TABSTOP : stil & ~WS_TABSTOP);
    zugang_melden(EVENT_OBJECT_STATECHANGE, fenster().hwnd, static_cast<LONG>(i + 1));
  }
}
