#pragma once

#include <QWidget>

#include "anzeige.h"

enum TShapeType { stRectangle, stRoundRect };

// A filled shape with a black one-pixel outline. The fill is white when new, reads back
// exactly as written, and a write of the same colour repaints nothing.
class TShape : public QWidget, public lampe {
  Q_OBJECT

 public:
  explicit TShape(QWidget* parent = nullptr) : QWidget(parent) {}

  void SetShape(TShapeType shape);
  void SetBrushColor(TColor color) override;
  TColor BrushColor() const override { return brush_color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TShapeType shape_ = stRectangle;
  TColor brush_color_ = clWhite;
};

// Colour values keep red in the low byte.
QColor als_qcolor(TColor color);
