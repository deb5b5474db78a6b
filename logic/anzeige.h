#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the refresh needs of the display elements, and nothing more. The window's controls
// fulfil it; the tests and benchmarks fulfil it with elements held in memory. A read-back
// returns exactly the value last written.

// Colour values as the window stores them: red in the low byte.
using TColor = std::int32_t;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;

// A label: the digit labels (caption "1" or "0") and the caption labels of a panel.
class beschriftung {
 public:
  virtual void SetCaption(std::string_view caption) = 0;
  virtual const std::string& Caption() const = 0;

 protected:
  ~beschriftung() = default;
};

// A value field showing one octet in decimal or hexadecimal.
class textfeld {
 public:
  virtual void SetText(std::string_view text) = 0;

 protected:
  ~textfeld() = default;
};

// A marker whose fill colour carries a bit: clRed for 1, clWhite for 0. New markers are white.
class lampe {
 public:
  virtual void SetBrushColor(TColor color) = 0;
  virtual TColor BrushColor() const = 0;

 protected:
  ~lampe() = default;
};
