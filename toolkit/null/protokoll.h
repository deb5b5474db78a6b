#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/steuerelement.h"

// What the null backend was asked, call by call, for the shared layer's tests: the hook's name
// (as backend.h declares it), the control it was asked for, and what it was to show.
struct null_aufruf {
  std::string hook;
  const TControl* control = nullptr;
  std::string angabe;

  friend bool operator==(const null_aufruf&, const null_aufruf&) = default;
};

namespace null_backend {

std::vector<null_aufruf>& protokoll();
// The calls of one hook, in order.
std::vector<null_aufruf> aufrufe(const std::string& hook);

// What happens while the message loop runs: the test's user.
extern std::function<void()> in_der_schleife;

// A text is as wide as its characters times the font's size, and as high as twice the size; a
// line of text is the size plus 5.
TSize text_groesse(const TFont& font, std::string_view text);

}  // namespace null_backend
