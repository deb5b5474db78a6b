#pragma once

#include <memory>
#include <string>

#include "steuerelement.h"

// A top-level window built from its form description. Its create event comes once the form and
// all of its stored controls have been loaded, before the window is first shown. Width and
// Height are those of its client area; the platform places it on the screen.
class TForm : public TWinControl {
 public:
  TForm();

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Show();
  // Closing is always allowed; closing the application's main form ends the program.
  void Close();
  // The platform closed the window: by Close, or by the user.
  void geschlossen();

  TNotifyEvent OnCreate;

  // Builds a form, sets `variable` to it and raises its create event.
  template <class F>
  static std::unique_ptr<F> Create(F*& variable) {
    auto form = std::make_unique<F>();
    variable = form.get();
    ausloesen(form->OnCreate, form.get());
    return form;
  }

  // A window named by its caption, holding the controls.
  zugangs_angaben beschreiben() const override;

 private:
  std::string caption_;
};
