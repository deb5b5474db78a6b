#include "stil.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {

// Whether the painter puts a unit of the widget onto one device pixel, as the parts drawn here
// assume; at other scales Qt draws them.
bool eins_zu_eins(const QPainter* painter) {
  return painter->device()->devicePixelRatio() == 1 &&
         painter->transform().type() <= QTransform::TxTranslate;
}

}  // namespace

klassischer_stil::klassischer_stil()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int klassischer_stil::pixelMetric(PixelMetric metrik, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (metrik == PM_ScrollBarSliderMin) {
    return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
  }
  return QProxyStyle::pixelMetric(metrik, option, widget);
}

void klassischer_stil::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameGroupBox && rahmen_fuellen(option, painter)) {
    return;
  }
  if (element == PE_FrameLineEdit && feldrahmen_fuellen(option, painter)) {
    return;
  }
  if (element == PE_IndicatorRadioButton && kreis_aus_vorrat(option, painter, widget)) {
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A group box's sunken frame, one pixel wide: the lines Qt strokes, filled as rectangles.
// Stroking them pixel by pixel through the clip that spares the caption took most of a first
// paint's drawing time. Other widths are left to Qt.
bool klassischer_stil::rahmen_fuellen(const QStyleOption* option, QPainter* painter) {
  const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (!rahmen || rahmen->features & QStyleOptionFrame::Flat || rahmen->lineWidth != 1 ||
      rahmen->midLineWidth != 0 || !eins_zu_eins(painter)) {
    return false;
  }
  const QRect& r = rahmen->rect;
  if (r.width() < 3 || r.height() < 3) {
    return false;
  }
  const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
  const QColor dunkel = rahmen->palette.dark().color();
  const QColor hell = rahmen->palette.light().color();
  // The dark outline, one pixel inside the bottom and right edges.
  painter->fillRect(x1, y1, x2 - x1, 1, dunkel);
  painter->fillRect(x1, y2 - 1, x2 - x1, 1, dunkel);
  painter->fillRect(x1, y1 + 1, 1, y2 - y1 - 2, dunkel);
  painter->fillRect(x2 - 1, y1 + 1, 1, y2 - y1 - 2, dunkel);
  // The light lines inside its top and left edges and outside its bottom and right.
  painter->fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, 1, hell);
  painter->fillRect(x1 + 1, y1 + 2, 1, y2 - y1 - 3, hell);
  painter->fillRect(x1, y2, x2 - x1 + 1, 1, hell);
  painter->fillRect(x2, y1, 1, y2 - y1, hell);
  return true;
}

// A field's sunken frame, two pixels wide: the lines Qt strokes, filled as rectangles.
bool klassischer_stil::feldrahmen_fuellen(const QStyleOption* option, QPainter* painter) {
  const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (!rahmen || rahmen->lineWidth != 2 || !(rahmen->state & State_Sunken) ||
      !eins_zu_eins(painter)) {
    return false;
  }
  const QRect& r = rahmen->rect;
  if (r.width() <= 4 || r.height() <= 4) {
    return false;
  }
  const QPalette& farben = rahmen->palette;
  const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
  // Outer ring: dark above and to the left, light below and to the right.
  painter->fillRect(x, y, w - 1, 1, farben.dark().color());
  painter->fillRect(x, y + 1, 1, h - 2, farben.dark().color());
  painter->fillRect(x, y + h - 1, w, 1, farben.light().color());
  painter->fillRect(x + w - 1, y, 1, h - 1, farben.light().color());
  // Inner ring: shadow above and to the left, the window's colour below and to the right.
  painter->fillRect(x + 1, y + 1, w - 3, 1, farben.shadow().color());
  painter->fillRect(x + 1, y + 2, 1, h - 4, farben.shadow().color());
  painter->fillRect(x + 1, y + h - 2, w - 2, 1, farben.window().color());
  painter->fillRect(x + w - 2, y + 1, 1, h - 3, farben.window().color());
  return true;
}

// A radio button's circle, drawn once for each look and size, and copied from then on: Qt
// draws it from several antialiased paths each time. It is drawn onto the window's colour, the
// background radio buttons stand on here, so the copy has the same pixels.
bool klassischer_stil::kreis_aus_vorrat(const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const {
  const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (!knopf || !eins_zu_eins(painter) || option->rect.isEmpty()) {
    return false;
  }
  constexpr State aussehen =
      State_On | State_Off | State_NoChange | State_Enabled | State_Sunken | State_MouseOver;
  const QString schluessel = QStringLiteral("klassischer_stil-kreis-%1-%2x%3-%4")
                                 .arg(uint(option->state & aussehen))
                                 .arg(option->rect.width())
                                 .arg(option->rect.height())
                                 .arg(option->palette.cacheKey());
  QPixmap kreis;
  if (!QPixmapCache::find(schluessel, &kreis)) {
    kreis = QPixmap(option->rect.size());
    kreis.fill(option->palette.window().color());
    QStyleOptionButton vorlage(*knopf);
    vorlage.rect.moveTo(0, 0);
    QPainter maler(&kreis);
    QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &vorlage, &maler, widget);
    maler.end();
    QPixmapCache::insert(schluessel, kreis);
  }
  painter->drawPixmap(option->rect.topLeft(), kreis);
  return true;
}
