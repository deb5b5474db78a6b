#include "groupbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

void TGroupBox::paintEvent(QPaintEvent* event) {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const bild_schluessel schluessel{size(),
                                   devicePixelRatioF(),
                                   title(),
                                   static_cast<int>(option.state),
                                   palette().cacheKey(),
                                   font().key(),
                                   style()};
  if (bild_.isNull() || !(schluessel == schluessel_)) {
    bild_ = QPixmap(size() * schluessel.dichte);
    bild_.setDevicePixelRatio(schluessel.dichte);
    bild_.fill(Qt::transparent);
    QPainter maler(&bild_);
    // What a painter on the widget itself would start with.
    maler.setFont(font());
    maler.setPen(palette().color(foregroundRole()));
    maler.setBrush(palette().brush(backgroundRole()));
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &maler, this);
    schluessel_ = schluessel;
  }
  QPainter maler(this);
  for (const QRect& teil : event->region()) {
    maler.drawPixmap(QRectF(teil), bild_,
                     QRectF(QPointF(teil.topLeft()) * schluessel.dichte,
                            QSizeF(teil.size()) * schluessel.dichte));
  }
}
