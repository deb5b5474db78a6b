#pragma once

#include <string>

#include "steuerelement.h"

// A frame with a caption at its top left, holding other controls. It takes no focus.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  zugangs_angaben beschreiben() const override;

 private:
  std::string caption_;
};
