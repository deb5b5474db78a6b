#pragma once

#include <QProxyStyle>

// The classic Windows look the form was designed in: group boxes with the caption set into the
// frame line, flat fields, sunken radio buttons. On top of Qt's "Windows" style, the thumb of a
// scroll bar without a page size is as long as the bar is thick, as on Windows. At the scale of
// 1, the frames of group boxes and fields and the radio circles are drawn here, the same pixels
// as Qt's, in a fraction of its time: they were a third of the first frame's painting.
class klassischer_stil : public QProxyStyle {
 public:
  klassischer_stil();

  int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  static bool rahmen_fuellen(const QStyleOption* option, QPainter* painter);
  static bool feldrahmen_fuellen(const QStyleOption* option, QPainter* painter);
  bool kreis_aus_vorrat(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};
