#include "shape.h"

#include <QAccessible>
#include <QColor>
#include <QPainter>
#include <algorithm>
#include <iterator>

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
  if (color == brush_color_) {
    return;
  }
  brush_color_ = color;
  update();
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent aenderung(this, color == clRed ? 1 : 0);
    QAccessible::updateAccessibility(&aenderung);
  }
}

namespace {

// A rectangle whose corners follow an ellipse of `ellipse` pixels. Qt rasterises arcs that
// small as square corners, so up to 3 pixels the corner is cut pixel by pixel, as the Windows
// shape draws it.
void abgerundet_malen(QPainter& painter, const QRect& umriss, int ellipse) {
  constexpr int kleinste_ellipse = 3;
  if (ellipse > kleinste_ellipse) {
    painter.drawRoundedRect(umriss, ellipse / 2.0, ellipse / 2.0);
    return;
  }
  const int schnitt = ellipse / 2;
  const int l = umriss.left();
  const int o = umriss.top();
  // drawRect's convention: the outline of a w x h rectangle covers w + 1 x h + 1 pixels.
  const int r = l + umriss.width();
  const int u = o + umriss.height();
  const QPoint ecken[] = {{l + schnitt, o}, {r - schnitt, o}, {r, o + schnitt}, {r, u - schnitt},
                          {r - schnitt, u}, {l + schnitt, u}, {l, u - schnitt}, {l, o + schnitt}};
  painter.drawPolygon(ecken, static_cast<int>(std::size(ecken)));
}

}  // namespace

void TShape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(als_qcolor(brush_color_));
  // The outline covers the outermost pixels, as the Windows shape draws it.
  const QRect umriss(0, 0, width() - 1, height() - 1);
  if (shape_ == stRoundRect) {
    // The corner ellipse is a quarter of the shorter side: 3 x 3 for a 15 x 15 marker.
    abgerundet_malen(painter, umriss, std::min(width(), height()) / 4);
  } else {
    painter.drawRect(umriss);
  }
}
