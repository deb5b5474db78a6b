#pragma once

// The Qt backend's side of the control layer: the hooks toolkit/README.md lists, on Qt Widgets.
// - TWinControl: the window (a QWidget) behind each windowed control, its place, font and
//   name (the widget's object name), and the painting of its graphic controls;
// - TForm, TGroupBox, TRadioGroup, TScrollBar, TButton, TEdit, TApplication;
// - what the platform-free controls ask of it (plattform.h): text extents and screen-reader
//   events of labels and markers;
// - TCanvas over a QPainter;
// - what screen readers see of every control, graphic ones included (zugang.h).
// Where it differs: Handle() is the QWidget*. Qt's scroll bar and radio buttons take the
// pointer themselves; only the keys and the wheel go through the shared table and remainder.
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
inline QWidget* eltern_widget(const TWinControl* parent) {
  return parent ? qt_widget(parent) : nullptr;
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
