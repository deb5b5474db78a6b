#pragma once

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

 private:
  TShapeType shape_ = stRectangle;
  TColor brush_color_ = clWhite;
};
