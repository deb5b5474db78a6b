#pragma once

#include <string>

#include "steuerelement.h"

enum TShapeType { stRectangle, stRoundRect };

// A filled shape drawn by its parent, with a black one-pixel outline. The fill is white when
// new, reads back exactly as written, and a write of the same colour repaints nothing.
class TShape : public TGraphicControl, public lampe {
 public:
  explicit TShape(TWinControl* parent) : TGraphicControl(parent) {}

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  void SetBrushColor(TColor color) override;
  TColor BrushColor() const override { return brush_color_; }

  void Paint(TCanvas& canvas) const override;

  // What its fill means to a screen reader, as the window that colours it says: whether it
  // counts as checked, and that state in words.
  struct bedeutung {
    bool angekreuzt = false;
    std::string wort;
  };
  using deutung = bedeutung (*)(TColor fuellung);
  void SetDeutung(deutung d);

  // A read-only check box named by its accessible name, checked as its meaning says (never,
  // without one).
  zugangs_angaben beschreiben() const override;

 private:
  bedeutung gedeutet() const { return deutung_ ? deutung_(brush_color_) : bedeutung{}; }

  TShapeType shape_ = stRectangle;
  TColor brush_color_ = clWhite;
  deutung deutung_ = nullptr;
};
