#include "shape.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

QColor als_qcolor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void TShape::SetShape(TShapeType shape) {
  if (shape != shape_) {
    shape_ = shape;
    update();
  }
}

void TShape::SetBrushColor(TColor color) {
  if (color != brush_color_) {
    brush_color_ = color;
    update();
  }
}

void TShape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(als_qcolor(brush_color_));
  // The outline covers the outermost pixels, as the Windows shape draws it.
  const QRect umriss(0, 0, width() - 1, height() - 1);
  if (shape_ == stRoundRect) {
    // Corner ellipse a quarter of the shorter side: 3 x 3 for a 15 x 15 marker.
    const qreal radius = std::min(width(), height()) / 4 / 2.0;
    painter.drawRoundedRect(umriss, radius, radius);
  } else {
    painter.drawRect(umriss);
  }
}
