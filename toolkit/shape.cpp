#include "shape.h"

#include <algorithm>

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
  const bedeutung vorher = gedeutet();
  brush_color_ = color;
  Invalidate();
  if (gedeutet().angekreuzt != vorher.angekreuzt) {
    zugang_melden(zugangs_aenderung::art_t::zustand);
  }
}

void TShape::SetDeutung(deutung d) {
  deutung_ = d;
}

// The corner ellipse is a quarter of the shorter side: 3 x 3 for a 15 x 15 marker.
void TShape::Paint(TCanvas& canvas) const {
  const int ellipse = shape_ == stRoundRect ? std::min(Width(), Height()) / 4 : 0;
  canvas.RoundRect({0, 0, Width(), Height()}, ellipse, brush_color_);
}

zugangs_angaben TShape::beschreiben() const {
  const bedeutung b = gedeutet();
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::kontrollkaestchen;
  a.name = AccessibleName();
  a.zustand = b.wort;
  a.nur_lesen = true;
  a.ankreuzbar = true;
  a.angekreuzt = b.angekreuzt;
  return a;
}
