#include <oleacc.h>

#include <string>
#include <utility>

#include "fenster.h"
#include "toolkit/radiogroup.h"

// What screen readers see of our controls (each control's description, TControl::beschreiben),
// over Microsoft Active Accessibility: every window of ours answers WM_GETOBJECT (OBJID_CLIENT)
// with an IAccessible of its own, so that what it says does not depend on the system's proxies
// for standard controls (Wine's say nothing). A window's children are its controls in the
// order they were made: windowed ones as their own objects, graphic ones as simple elements
// with child id n + 1 for the n-th control; a radio group's are its items. A form is MSAA's
// client; the window adds its focus, visibility and enabled state. A change the controls
// report is a WinEvent about the same object or element.

namespace {

// Spelt out: mingw's import library gives the address of a thunk for IID_IAccessible.
constexpr GUID iid_iaccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// A description, with MSAA's state bits: what it says and what the window adds.
struct angaben {
  zugangs_angaben beschrieben;
  LONG zustand = 0;
};

LONG fenster_zustand(HWND hwnd) {
  LONG zustand = 0;
  if (!IsWindowEnabled(hwnd)) {
    zustand |= STATE_SYSTEM_UNAVAILABLE;
  }
  if (!IsWindowVisible(hwnd)) {
    zustand |= STATE_SYSTEM_INVISIBLE;
  }
  const LONG stil = GetWindowLongW(hwnd, GWL_STYLE);
  if ((stil & WS_CHILD) && (stil & WS_TABSTOP)) {
    zustand |= STATE_SYSTEM_FOCUSABLE;
  }
  if (GetFocus() == hwnd) {
    zustand |= STATE_SYSTEM_FOCUSED;
  }
  return zustand;
}

LONG msaa_rolle(zugangs_angaben::rolle_t rolle) {
  using rolle_t = zugangs_angaben::rolle_t;
  switch (rolle) {
    case rolle_t::fenster:
      return ROLE_SYSTEM_CLIENT;
    case rolle_t::gruppe:
      return ROLE_SYSTEM_GROUPING;
    case rolle_t::bildlaufleiste:
      return ROLE_SYSTEM_SCROLLBAR;
    case rolle_t::knopf:
      return ROLE_SYSTEM_PUSHBUTTON;
    case rolle_t::feld:
      return ROLE_SYSTEM_TEXT;
    case rolle_t::text:
      return ROLE_SYSTEM_STATICTEXT;
    case rolle_t::kontrollkaestchen:
      return ROLE_SYSTEM_CHECKBUTTON;
    case rolle_t::optionsfeld:
      return ROLE_SYSTEM_RADIOBUTTON;
  }
  return ROLE_SYSTEM_CLIENT;
}

// A description with the states MSAA has for it, and `zustand`, what the window adds.
angaben msaa_angaben(zugangs_angaben beschrieben, LONG zustand) {
  zustand |= (beschrieben.nur_lesen ? STATE_SYSTEM_READONLY : 0) |
             (beschrieben.angekreuzt ? STATE_SYSTEM_CHECKED : 0);
  return {std::move(beschrieben), zustand};
}

angaben fenster_angaben(const TWinControl& control) {
  return msaa_angaben(control.beschreiben(), fenster_zustand(hwnd_von(&control)));
}

angaben grafik_angaben(const TControl& control) {
  return msaa_angaben(control.beschreiben(), 0);
}

// The item windows of a radio group, in the order they were made.
HWND item_fenster(const TRadioGroup& gruppe, std::size_t index) {
  HWND item = GetWindow(hwnd_von(&gruppe), GW_CHILD);
  for (std::size_t i = 0; item && i < index; ++i) {
    item = GetWindow(item, GW_HWNDNEXT);
  }
  return item;
}

angaben item_angaben(const TRadioGroup& gruppe, std::size_t index) {
  const HWND item = item_fenster(gruppe, index);
  return msaa_angaben(gruppe.item_beschreiben(index),
                      (item ? fenster_zustand(item) : 0) | STATE_SYSTEM_FOCUSABLE);
}

BSTR bstr(const std::string& text) {
  return text.empty() ? nullptr : SysAllocString(breit(text).c_str());
}

HRESULT text_geben(const std::string& text, BSTR* ziel) {
  if (!ziel) {
    return E_INVALIDARG;
  }
  *ziel = bstr(text);
  return *ziel ? S_OK : S_FALSE;
}

VARIANT ganzzahl(LONG wert) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = wert;
  return v;
}

DWORD winevent_von(zugangs_aenderung::art_t art) {
  using enum zugangs_aenderung::art_t;
  switch (art) {
    case name:
      return EVENT_OBJECT_NAMECHANGE;
    case wert:
      return EVENT_OBJECT_VALUECHANGE;
    case beschreibung:
      return EVENT_OBJECT_DESCRIPTIONCHANGE;
    case zustand:
      return EVENT_OBJECT_STATECHANGE;
  }
  return EVENT_OBJECT_NAMECHANGE;
}

// A graphic control's child id in its parent's client object.
LONG kind_nummer(const TControl& control) {
  const auto& geschwister = control.Parent()->Controls();
  for (std::size_t i = 0; i < geschwister.size(); ++i) {
    if (geschwister[i].get() == &control) {
      return static_cast<LONG>(i + 1);
    }
  }
  return CHILDID_SELF;
}

}  // namespace

// The IAccessible of one window. The window's Fenster holds one reference; when the window
// goes, the object stays for clients that hold it and tells them it is gone.
class zugang_objekt final : public IAccessible {
 public:
  explicit zugang_objekt(TWinControl& control) : control_(&control) {}

  void trennen() { control_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override {
    if (!objekt) {
      return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == iid_iaccessible) {
      *objekt = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *objekt = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++referenzen_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG rest = --referenzen_;
    if (rest == 0) {
      delete this;
    }
    return static_cast<ULONG>(rest);
  }

  // IDispatch: clients of MSAA call the interface directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* anzahl) override {
    *anzahl = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** eltern) override {
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    return CreateStdAccessibleObject(hwnd_von(control_), OBJID_WINDOW, IID_IDispatch,
                                     reinterpret_cast<void**>(eltern));
  }

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* anzahl) override {
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    *anzahl = kinder();
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT kind, IDispatch** objekt) override {
    *objekt = nullptr;
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    if (kind.vt != VT_I4 || kind.lVal < 1 || kind.lVal > kinder()) {
      return E_INVALIDARG;
    }
    if (TWinControl* fenster = fenster_kind(kind.lVal)) {
      return zugang_von(*fenster)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(objekt));
    }
    return S_FALSE;  // a simple element, answered here
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
    return mit_angaben(kind,
                       [&](const angaben& a) { return text_geben(a.beschrieben.name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT kind, BSTR* wert) override {
    return mit_angaben(kind,
                       [&](const angaben& a) { return text_geben(a.beschrieben.wert, wert); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT kind, BSTR* beschreibung) override {
    return mit_angaben(kind, [&](const angaben& a) {
      return text_geben(a.beschrieben.beschreibung, beschreibung);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT kind, VARIANT* rolle) override {
    return mit_angaben(kind, [&](const angaben& a) {
      *rolle = ganzzahl(msaa_rolle(a.beschrieben.rolle));
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT kind, VARIANT* zustand) override {
    return mit_angaben(kind, [&](const angaben& a) {
      *zustand = ganzzahl(a.zustand);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT kind, BSTR* aktion) override {
    return mit_angaben(kind,
                       [&](const angaben& a) { return text_geben(a.beschrieben.aktion, aktion); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* hilfe) override {
    *hilfe = nullptr;
    return control_ ? S_FALSE : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* datei, VARIANT, LONG* thema) override {
    *datei = nullptr;
    *thema = 0;
    return control_ ? S_FALSE : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* taste) override {
    *taste = nullptr;
    return control_ ? S_FALSE : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* auswahl) override {
    VariantInit(auswahl);
    return control_ ? S_FALSE : RPC_E_DISCONNECTED;
  }

  // The object with the focus: this window, one of its items, or the object of a window inside.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* fokus) override {
    VariantInit(fokus);
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    const HWND hwnd = hwnd_von(control_);
    const HWND im_fokus = GetFocus();
    if (im_fokus == hwnd) {
      *fokus = ganzzahl(CHILDID_SELF);
      return S_OK;
    }
    for (LONG kind = 1; im_fokus && kind <= kinder(); ++kind) {
      if (kind_fenster_von(kind) == im_fokus || IsChild(kind_fenster_von(kind), im_fokus)) {
        return kind_geben(kind, fokus);
      }
    }
    return S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE accSelect(LONG art, VARIANT kind) override {
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    if (!(art & SELFLAG_TAKEFOCUS) || !gueltig(kind)) {
      return E_INVALIDARG;
    }
    const HWND ziel = kind.lVal == CHILDID_SELF ? hwnd_von(control_) : kind_fenster_von(kind.lVal);
    if (!ziel) {
      return S_FALSE;
    }
    SetFocus(ziel);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* links, LONG* oben, LONG* breite, LONG* hoehe,
                                        VARIANT kind) override {
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    if (!gueltig(kind)) {
      return E_INVALIDARG;
    }
    RECT r = ort(kind.lVal);
    *links = r.left;
    *oben = r.top;
    *breite = r.right - r.left;
    *hoehe = r.bottom - r.top;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accNavigate(LONG richtung, VARIANT von, VARIANT* ziel) override {
    VariantInit(ziel);
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    if (!gueltig(von)) {
      return E_INVALIDARG;
    }
    const LONG n = kinder();
    LONG kind = 0;
    if (richtung == NAVDIR_FIRSTCHILD && von.lVal == CHILDID_SELF) {
      kind = 1;
    } else if (richtung == NAVDIR_LASTCHILD && von.lVal == CHILDID_SELF) {
      kind = n;
    } else if ((richtung == NAVDIR_NEXT || richtung == NAVDIR_DOWN) && von.lVal > 0) {
      kind = von.lVal + 1;
    } else if ((richtung == NAVDIR_PREVIOUS || richtung == NAVDIR_UP) && von.lVal > 0) {
      kind = von.lVal - 1;
    }
    return kind >= 1 && kind <= n ? kind_geben(kind, ziel) : S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* treffer) override {
    VariantInit(treffer);
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    const POINT punkt{x, y};
    for (LONG kind = 1; kind <= kinder(); ++kind) {
      const RECT r = ort(kind);
      if (PtInRect(&r, punkt)) {
        return kind_geben(kind, treffer);
      }
    }
    const RECT alles = ort(CHILDID_SELF);
    if (!PtInRect(&alles, punkt)) {
      return S_FALSE;
    }
    *treffer = ganzzahl(CHILDID_SELF);
    return S_OK;
  }

  // What has a default action has it as by Space on its window: a button is pressed, an item
  // chosen.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT kind) override {
    return mit_angaben(kind, [&](const angaben& a) {
      const HWND ziel =
          kind.lVal == CHILDID_SELF ? hwnd_von(control_) : kind_fenster_von(kind.lVal);
      if (a.beschrieben.aktion.empty() || !ziel) {
        return DISP_E_MEMBERNOTFOUND;
      }
      PostMessageW(ziel, BM_CLICK, 0, 0);
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~zugang_objekt() = default;

  const TRadioGroup* gruppe() const { return dynamic_cast<const TRadioGroup*>(control_); }

  LONG kinder() const {
    const TRadioGroup* g = gruppe();
    return static_cast<LONG>(g ? g->Items().size() : control_->Controls().size());
  }

  bool gueltig(const VARIANT& kind) const {
    return kind.vt == VT_I4 && kind.lVal >= CHILDID_SELF && kind.lVal <= kinder();
  }

  // The windowed control that child `kind` is, if it is one.
  TWinControl* fenster_kind(LONG kind) const {
    if (gruppe()) {
      return nullptr;
    }
    return dynamic_cast<TWinControl*>(
        control_->Controls()[static_cast<std::size_t>(kind - 1)].get());
  }

  // The window of child `kind`: a windowed control's or a radio item's; null for the others.
  HWND kind_fenster_von(LONG kind) const {
    if (const TRadioGroup* g = gruppe()) {
      return item_fenster(*g, static_cast<std::size_t>(kind - 1));
    }
    const TWinControl* fenster = fenster_kind(kind);
    return fenster ? hwnd_von(fenster) : nullptr;
  }

  HRESULT kind_geben(LONG kind, VARIANT* ziel) const {
    if (TWinControl* fenster = fenster_kind(kind)) {
      ziel->vt = VT_DISPATCH;
      return zugang_von(*fenster)->QueryInterface(IID_IDispatch,
                                                  reinterpret_cast<void**>(&ziel->pdispVal));
    }
    *ziel = ganzzahl(kind);
    return S_OK;
  }

  // On the screen, in its pixels: the window, or a child's place in it.
  RECT ort(LONG kind) const {
    RECT r{};
    if (kind == CHILDID_SELF) {
      GetWindowRect(hwnd_von(control_), &r);
    } else if (HWND fenster = kind_fenster_von(kind)) {
      GetWindowRect(fenster, &r);
    } else {
      const TControl& grafik = *control_->Controls()[static_cast<std::size_t>(kind - 1)];
      r = skaliert(grafik.BoundsRect(), dpi_von(grafik));
      MapWindowPoints(hwnd_von(control_), HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
  }

  template <class F>
  HRESULT mit_angaben(const VARIANT& kind, F antwort) const {
    if (!control_) {
      return RPC_E_DISCONNECTED;
    }
    if (!gueltig(kind)) {
      return E_INVALIDARG;
    }
    if (kind.lVal == CHILDID_SELF) {
      return antwort(fenster_angaben(*control_));
    }
    if (const TRadioGroup* g = gruppe()) {
      return antwort(item_angaben(*g, static_cast<std::size_t>(kind.lVal - 1)));
    }
    const TControl& c = *control_->Controls()[static_cast<std::size_t>(kind.lVal - 1)];
    if (const auto* fenster = dynamic_cast<const TWinControl*>(&c)) {
      return antwort(fenster_angaben(*fenster));
    }
    return antwort(grafik_angaben(c));
  }

  TWinControl* control_;
  LONG referenzen_ = 1;
};

zugang_objekt* zugang_von(TWinControl& control) {
  TWinControl::Fenster& fenster = *fenster_von(hwnd_von(&control));
  if (!fenster.zugang) {
    fenster.zugang = new zugang_objekt(control);
  }
  return fenster.zugang;
}

LRESULT zugang_antworten(TWinControl& control, WPARAM wparam) {
  return LresultFromObject(iid_iaccessible, wparam, zugang_von(control));
}

void zugang_trennen(zugang_objekt* objekt) {
  if (objekt) {
    objekt->trennen();
    objekt->Release();
  }
}

// About a windowed control's client object (item -1: CHILDID_SELF) or its item n, child id
// n + 1; about a graphic control as its parent's child, whose id is looked up only when someone
// listens.
void backend::zugang_geaendert(const TControl& control, const zugangs_aenderung& aenderung) {
  const DWORD ereignis = winevent_von(aenderung.art);
  if (!IsWinEventHookInstalled(ereignis)) {
    return;
  }
  if (const auto* fenster = dynamic_cast<const TWinControl*>(&control)) {
    const LONG kind = aenderung.item < 0 ? CHILDID_SELF : aenderung.item + 1;
    NotifyWinEvent(ereignis, hwnd_von(fenster), OBJID_CLIENT, kind);
  } else {
    NotifyWinEvent(ereignis, hwnd_von(control.Parent()), OBJID_CLIENT, kind_nummer(control));
  }
}

// Screen readers read the name when they ask for it; one that listens hears of the change.
void backend::zugangsname_zeigen(const TWinControl& control) {
  zugang_geaendert(control, {zugangs_aenderung::art_t::name, -1, {}});
}

// Screen readers ask for a graphic control by its number among its parent's controls, and
// keep nothing of ours for it.
void backend::grafik_entfernt(const TGraphicControl& /*control*/) {}
