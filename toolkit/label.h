#pragma once

#include <string>
#include <string_view>

#include "steuerelement.h"

// A text drawn by its parent. It sizes itself to its text whenever the text or the font
// changes, keeping its left and top; its caption reads back exactly as written.
class TLabel : public TGraphicControl, public beschriftung {
 public:
  explicit TLabel(TWinControl* parent) : TGraphicControl(parent) {}

  void SetCaption(std::string_view caption) override;
  const std::string& Caption() const override { return caption_; }

  void Paint(TCanvas& canvas) const override;

  // Read-only text named by its accessible name, else by its caption; a label with a name of
  // its own has its caption as its value: named "Bit 1", valued "1".
  zugangs_angaben beschreiben() const override;

 protected:
  void FontChanged() override;

 private:
  void groesse_anpassen();

  std::string caption_;
};
