#pragma once

#include <QAccessible>
#include <QScrollBar>
#include <QStyle>
#include <functional>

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

  // What a screen reader hears of the bar besides its value: a name and a description that
  // the window derives from its own state, computed only when a screen reader asks.
  using zugangs_quelle = std::function<QString()>;
  void SetZugang(zugangs_quelle name, zugangs_quelle beschreibung);
  // The window's text of that kind, or a null string where it gives none.
  QString ZugangsText(QAccessible::Text art) const;
  // Tells a listening screen reader that the name or the description may have changed.
  void ZugangGeaendert(QAccessible::Event art);

 signals:
  void OnChange(QObject* Sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int rad_rest_ = 0;  // wheel rotation not yet turned into a step
  zugangs_quelle zugangs_name_;
  zugangs_quelle zugangs_beschreibung_;
};
