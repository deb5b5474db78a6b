#include "shape.h"

#include <QAccessible>
#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
  const bool war_rot = brush_color_ == clRed;
  brush_color_ = color;
  update();
  if (QAccessible::isActive() && war_rot != (color == clRed)) {
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent aenderung(this, checked);
    QAccessible::updateAccessibility(&aenderung);
  }
}

namespace {

// The outline is one device pixel wide on every screen, so that it stays crisp when the window
// is scaled.
qreal stiftbreite(const QWidget* shape) {
  const qreal dichte = shape->devicePixelRatioF();
  return std::max<qreal>(1.0, std::round(dichte)) / dichte;
}

// Qt rasterises arcs of a few pixels as square corners, so a small corner ellipse is drawn as
// the Windows shape draws it: the corner pixel left out. Outline and fill are filled
// rectangles, which land on whole device pixels at any scale.
void klein_abgerundet_malen(QPainter& painter, const QRectF& flaeche, qreal stift,
                            const QColor& fuellung) {
  painter.fillRect(flaeche.adjusted(stift, 0, -stift, 0), Qt::black);
  painter.fillRect(flaeche.adjusted(0, stift, 0, -stift), Qt::black);
  painter.fillRect(flaeche.adjusted(stift, stift, -stift, -stift), fuellung);
}

}  // namespace

void TShape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor fuellung = als_qcolor(brush_color_);
  const qreal stift = stiftbreite(this);
  // The corner ellipse is a quarter of the shorter side: 3 x 3 for a 15 x 15 marker.
  const int ellipse = shape_ == stRoundRect ? std::min(width(), height()) / 4 : 0;
  constexpr int kleine_ellipse = 3;
  if (ellipse > 0 && ellipse <= kleine_ellipse) {
    klein_abgerundet_malen(painter, QRectF(rect()), stift, fuellung);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, ellipse > 0);
  painter.setPen(QPen(Qt::black, stift));
  painter.setBrush(fuellung);
  const QRectF umriss = QRectF(rect()).adjusted(stift / 2, stift / 2, -stift / 2, -stift / 2);
  painter.drawRoundedRect(umriss, ellipse / 2.0, ellipse / 2.0);
}
