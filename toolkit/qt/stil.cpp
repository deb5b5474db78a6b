#include "stil.h"

#include <QStyleFactory>

TStil::TStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int TStil::pixelMetric(PixelMetric metrik, const QStyleOption* option,
                       const QWidget* widget) const {
  if (metrik == PM_ScrollBarSliderMin) {
    return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
  }
  return QProxyStyle::pixelMetric(metrik, option, widget);
}
