#pragma once

#include <string>

#include "steuerelement.h"

// A push button that is never a default button; it raises OnClick on a click and on Space.
class TButton : public TWinControl {
 public:
  explicit TButton(TWinControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  TNotifyEvent OnClick;

  zugangs_angaben beschreiben() const override;

 private:
  std::string caption_;
};
