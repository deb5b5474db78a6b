#include "shape.h"

#include <algorithm>

#include "plattform.h"

void TShape::SetShape(TShapeType shape) {
  if (shape != shape_) {
    shape_ = shape;
    Invalidate();
  }
}

void TShape::SetBrushColor(TColor color) {
  if (color == brush_color_) {
    return;
  }
  const bool war_rot = brush_color_ == clRed;
  brush_color_ = color;
  Invalidate();
  if (war_rot != (color == clRed)) {
    plattform::markierung_geaendert(*this);
  }
}

// The corner ellipse is a quarter of the shorter side: 3 x 3 for a 15 x 15 marker.
void TShape::Paint(TCanvas& canvas) const {
  const int ellipse = shape_ == stRoundRect ? std::min(Width(), Height()) / 4 : 0;
  canvas.RoundRect({0, 0, Width(), Height()}, ellipse, brush_color_);
}
