#pragma once

// The Qt backend's side of the control layer: toolkit/backend.h on Qt Widgets.
// - the window (a QWidget) behind each windowed control, its place, font and name (the
//   widget's object name), and the painting of its graphic controls (TCanvas over a QPainter);
// - the application (a QApplication) and its loop; text extents;
// - what screen readers see of every control, graphic ones included (zugang.h).
// Where it differs: Handle() is the QWidget*. Qt's scroll bar and radio buttons take the
// pointer themselves; the keys go through the shared tables, the wheel through the remainder.
// Buttons, fields and radio items are presented by Qt's own accessible interfaces; of the
// shared description, a label's value on AT-SPI is its caption whatever its name, and a
// marker's checked state is also its value, "1" or "0".
// Tests of this backend reach the widgets through qt_widget().

#include <QFont>
#include <QWidget>

#include "toolkit/steuerelement.h"

// Takes over a widget just made for the control, and tells screen readers whose it is.
struct TWinControl::Fenster {
  Fenster(QWidget* w, TWinControl& control);
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
  ~Fenster();

  QWidget* widget;
};

// The widget behind a windowed control.
inline QWidget* qt_widget(const TWinControl* control) {
  return static_cast<QWidget*>(control->Handle());
}

// Where a new control's widget goes: into its parent's widget.
inline QWidget* eltern_widget(const TControl& control) {
  return control.Parent() ? qt_widget(control.Parent()) : nullptr;
}

// The same QFont, at the same address, for equal fonts.
const QFont& qt_schrift(const TFont& font);

// A widget that paints the graphic controls of its control over what its base class paints.
template <class Basis>
class mit_grafik : public Basis {
 public:
  mit_grafik(const TWinControl* control, QWidget* parent) : Basis(parent), control_(control) {}

  const TWinControl* control() const { return control_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TWinControl* control_;
};
