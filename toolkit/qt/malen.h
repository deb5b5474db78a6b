#pragma once

#include <QPaintEvent>
#include <QPainter>

#include "fenster.h"

// TCanvas on a QPainter: each graphic control draws at its place in the parent widget.
class qt_canvas final : public TCanvas {
 public:
  explicit qt_canvas(QPainter& painter) : painter_(painter) {}

  void Ursprung(int left, int top) override;
  void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) override;
  void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) override;

 private:
  QPainter& painter_;
};

// Colour values keep red in the low byte.
QColor als_qcolor(TColor color);

template <class Basis>
void mit_grafik<Basis>::paintEvent(QPaintEvent* event) {
  Basis::paintEvent(event);
  QPainter painter(this);
  qt_canvas canvas(painter);
  const QRect r = event->rect();
  control_->PaintControls(canvas, {r.x(), r.y(), r.width(), r.height()});
}
