#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// Where a part (arrow button, trough, thumb) of the scroll bar lies, in its own coordinates.
inline QRect teil_rechteck(const QScrollBar* leiste, QStyle::SubControl teil) {
  QStyleOptionSlider option;
  option.initFrom(leiste);
  option.orientation = leiste->orientation();
  option.minimum = leiste->minimum();
  option.maximum = leiste->maximum();
  option.sliderPosition = leiste->sliderPosition();
  option.sliderValue = leiste->value();
  option.singleStep = leiste->singleStep();
  option.pageStep = leiste->pageStep();
  option.upsideDown = false;
  if (leiste->orientation() == Qt::Horizontal) {
    option.state |= QStyle::State_Horizontal;
  }
  return leiste->style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, leiste);
}
