#include "toolkit/radiogroup.h"

#include <optional>
#include <vector>

#include "fenster.h"

namespace {

// The group's box and its items, BS_AUTORADIOBUTTON children in one column, the first with
// WS_GROUP. The items take the arrow keys themselves and hand them to the group, which moves
// the choice as the dialog manager would: the dialog manager's own group search
// (GetNextDlgGroupItem) does not reach into a group inside a box inside the form on Wine.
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

  // Below the caption, in pixels at the form's dpi.
  void anordnen(bool malen) const {
    const UINT dpi = dpi_von(control);
    const int oben = zeilen_hoehe(control.Font(), dpi);
    RECT box;
    GetClientRect(hwnd, &box);
    const TRect innen{0, oben, box.right,
                      box.bottom - oben - skaliert(TRadioGroup::item_unten, dpi)};
    const int rand = skaliert(TRadioGroup::item_rand, dpi);
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
      const TRect r = TRadioGroup::item_flaeche(innen, rand, i, knoepfe.size());
      MoveWindow(knoepfe[i], r.Left, r.Top, r.Width, r.Height, malen);
    }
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

gruppen_fenster& gruppe_von(const TRadioGroup& gruppe) {
  return static_cast<gruppen_fenster&>(gruppe.fenster());
}

std::optional<TRadioGroup::taste> pfeil(WPARAM taste) {
  switch (taste) {
    case VK_UP:
      return TRadioGroup::taste::hoch;
    case VK_DOWN:
      return TRadioGroup::taste::runter;
    case VK_LEFT:
      return TRadioGroup::taste::links;
    case VK_RIGHT:
      return TRadioGroup::taste::rechts;
    default:
      return std::nullopt;
  }
}

constexpr UINT_PTR knopf_unterklasse = 1;

LRESULT CALLBACK knopf_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                            DWORD_PTR daten) {
  switch (msg) {
    case WM_GETDLGCODE:
      return DefSubclassProc(hwnd, msg, wparam, lparam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (const auto taste = pfeil(wparam)) {
        reinterpret_cast<TRadioGroup*>(daten)->taste_gedrueckt(*taste);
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

TWinControl::Fenster* backend::machen(TRadioGroup& gruppe) {
  return new gruppen_fenster(gruppe, box_machen(gruppe));
}

void backend::caption_zeigen(const TRadioGroup& gruppe) {
  box_beschriften(hwnd_von(&gruppe), gruppe.Caption());
}

void backend::knoepfe_bauen(TRadioGroup& gruppe) {
  gruppen_fenster& box = gruppe_von(gruppe);
  for (HWND knopf : box.knoepfe) {
    DestroyWindow(knopf);
  }
  box.knoepfe.clear();
  const auto schrift = reinterpret_cast<WPARAM>(gdi_schrift(gruppe.Font(), dpi_von(gruppe)));
  for (const std::string& item : gruppe.Items()) {
    HWND knopf =
        kind_fenster(&gruppe, L"BUTTON", BS_AUTORADIOBUTTON | (box.knoepfe.empty() ? WS_GROUP : 0));
    SetWindowTextW(knopf, breit(item).c_str());
    SendMessageW(knopf, WM_SETFONT, schrift, FALSE);
    SetWindowSubclass(knopf, knopf_proc, knopf_unterklasse, reinterpret_cast<DWORD_PTR>(&gruppe));
    box.knoepfe.push_back(knopf);
  }
  box.anordnen(true);
}

// Only the chosen item is a Tab stop, so that Tab enters the group on it.
void backend::knopf_waehlen(const TRadioGroup& gruppe, int index) {
  const std::vector<HWND>& knoepfe = gruppe_von(gruppe).knoepfe;
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    const bool gewaehlt = static_cast<int>(i) == index;
    SendMessageW(knoepfe[i], BM_SETCHECK, gewaehlt ? BST_CHECKED : BST_UNCHECKED, 0);
    const LONG_PTR stil = GetWindowLongPtrW(knoepfe[i], GWL_STYLE);
    SetWindowLongPtrW(knoepfe[i], GWL_STYLE, gewaehlt ? stil | WS_TABSTOP : stil & ~WS_TABSTOP);
  }
}

void backend::knopf_fokussieren(const TRadioGroup& gruppe, int index) {
  SetFocus(gruppe_von(gruppe).knoepfe[static_cast<std::size_t>(index)]);
}
