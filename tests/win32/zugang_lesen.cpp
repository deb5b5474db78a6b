// Reads what a screen reader reads of a window over Microsoft Active Accessibility, as one
// JSON object per line: every object and simple element under the window's client object,
// depth first, with its path of child numbers, role, name, value, description, state and
// place on the screen (left, top, width, height).
// With --ereignisse SECONDS it then prints, for that long, each value, name and state change
// the window reports, with the name and value of the object it names.
// Usage: zugang_lesen.exe TITLE [--ereignisse SECONDS]; exit code 1 when no such window is open.

#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "json_text.h"

namespace {

// Spelt out: mingw's import library gives the address of a thunk for IID_IAccessible.
constexpr GUID iid_iaccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

template <class F>
std::string text(F holen) {
  BSTR wert = nullptr;
  const HRESULT ergebnis = holen(&wert);
  std::string json = SUCCEEDED(ergebnis) ? json_text(wert) : "null";
  SysFreeString(wert);
  return json;
}

VARIANT kind(LONG nummer) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = nummer;
  return v;
}

void zeigen(IAccessible* objekt, LONG nummer, const std::string& pfad) {
  const VARIANT k = kind(nummer);
  VARIANT rolle, zustand;
  VariantInit(&rolle);
  VariantInit(&zustand);
  objekt->get_accRole(k, &rolle);
  objekt->get_accState(k, &zustand);
  LONG ort[4] = {};
  objekt->accLocation(&ort[0], &ort[1], &ort[2], &ort[3], k);
  std::printf(
      "{\"pfad\": \"%s\", \"rolle\": %ld, \"name\": %s, \"wert\": %s, \"beschreibung\": %s, "
      "\"zustand\": %ld, \"ort\": [%ld, %ld, %ld, %ld]}\n",
      pfad.c_str(), rolle.vt == VT_I4 ? rolle.lVal : -1L,
      text([&](BSTR* t) { return objekt->get_accName(k, t); }).c_str(),
      text([&](BSTR* t) { return objekt->get_accValue(k, t); }).c_str(),
      text([&](BSTR* t) { return objekt->get_accDescription(k, t); }).c_str(),
      zustand.vt == VT_I4 ? zustand.lVal : -1L, ort[0], ort[1], ort[2], ort[3]);
}

void durchgehen(IAccessible* objekt, const std::string& pfad) {
  zeigen(objekt, CHILDID_SELF, pfad);
  LONG anzahl = 0;
  objekt->get_accChildCount(&anzahl);
  for (LONG i = 0; i < anzahl; ++i) {
    VARIANT k;
    LONG erhalten = 0;
    if (FAILED(AccessibleChildren(objekt, i, 1, &k, &erhalten)) || erhalten != 1) {
      continue;
    }
    const std::string unterpfad = pfad + "/" + std::to_string(i + 1);
    IAccessible* unter = nullptr;
    if (k.vt == VT_DISPATCH && k.pdispVal &&
        SUCCEEDED(k.pdispVal->QueryInterface(iid_iaccessible, reinterpret_cast<void**>(&unter)))) {
      durchgehen(unter, unterpfad);
      unter->Release();
    } else if (k.vt == VT_I4) {
      zeigen(objekt, k.lVal, unterpfad);
    }
    VariantClear(&k);
  }
}

void CALLBACK ereignis(HWINEVENTHOOK, DWORD art, HWND hwnd, LONG objekt_id, LONG kind_id, DWORD,
                       DWORD) {
  IAccessible* objekt = nullptr;
  VARIANT k;
  VariantInit(&k);
  if (FAILED(AccessibleObjectFromEvent(hwnd, objekt_id, kind_id, &objekt, &k))) {
    return;
  }
  std::printf("{\"ereignis\": %lu, \"kind\": %ld, \"name\": %s, \"wert\": %s}\n", art, kind_id,
              text([&](BSTR* t) { return objekt->get_accName(k, t); }).c_str(),
              text([&](BSTR* t) { return objekt->get_accValue(k, t); }).c_str());
  std::fflush(stdout);
  objekt->Release();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 && !(argc == 4 && std::wcscmp(argv[2], L"--ereignisse") == 0)) {
    return 2;
  }
  CoInitialize(nullptr);
  HWND form = FindWindowW(nullptr, argv[1]);
  IAccessible* wurzel = nullptr;
  if (!form ||
      FAILED(AccessibleObjectFromWindow(form, static_cast<DWORD>(OBJID_CLIENT), iid_iaccessible,
                                        reinterpret_cast<void**>(&wurzel)))) {
    return 1;
  }
  if (argc == 2) {
    durchgehen(wurzel, "");
  } else {
    DWORD prozess = 0;
    GetWindowThreadProcessId(form, &prozess);
    const HWINEVENTHOOK haken =
        SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, ereignis,
                        prozess, 0, WINEVENT_OUTOFCONTEXT);
    std::printf("{\"bereit\": true}\n");
    std::fflush(stdout);
    const DWORD ende = GetTickCount() + 1000 * static_cast<DWORD>(_wtoi(argv[3]));
    MSG msg;
    while (GetTickCount() < ende) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
      }
    }
    UnhookWinEvent(haken);
  }
  wurzel->Release();
  CoUninitialize();
  return 0;
}
