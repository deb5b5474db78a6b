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

 protected:
  void FontChanged() override;

 private:
  // The backend's part: show the stored text; enable or disable the field as stored.
  void text_zeigen();
  void enabled_zeigen();

  std::string text_;
  bool enabled_ = true;
};
