#pragma once

#include <string>
#include <string_view>

#include "steuerelement.h"

// A single-line field whose height follows its font: the font's line height plus 8 pixels.
// Disabled, it takes no focus and no input.
class TEdit : public TWinControl, public textfeld {
 public:
  explicit TEdit(TWinControl* parent);

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // It shows results: read-only, named by its accessible name, its text the value.
  zugangs_angaben beschreiben() const override;

 protected:
  void FontChanged() override;

 private:
  std::string text_;
  bool enabled_ = true;
};
