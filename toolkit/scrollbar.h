#pragma once

#include <QScrollBar>
#include <QStyle>

// A horizontal scroll bar with the Windows control's behaviour: writing Position clamps to
// the range, does nothing when unchanged, and otherwise raises OnChange before it returns.
// Every user action ends in such a write. Left/Up/Page Up step down, Right/Down/Page Down step
// up, Home and End jump to the ends. Only the left mouse button acts; there is no context
// menu, and a wheel notch is one small step.
class TScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit TScrollBar(QWidget* parent = nullptr);

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

  // Where a part (arrow button, trough, thumb) lies, in the scroll bar's own coordinates.
  QRect teil_rechteck(QStyle::SubControl teil) const;

 signals:
  void OnChange(QObject* Sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int rad_rest_ = 0;  // wheel rotation not yet turned into a step
};
