#include "toolkit/steuerelement.h"

#include "fenster.h"
#include "zugang.h"

QFont qt_schrift(const TFont& font) {
  QFont schrift(QString::fromStdString(font.Name), font.Size);
  schrift.setBold(font.Bold);
  return schrift;
}

TWinControl::TWinControl(TWinControl* parent) : TControl(parent) {}

// The controls go first, while this window still exists to hold them.
TWinControl::~TWinControl() {
  for (const auto& control : controls_) {
    zugang_vergessen(*control);
  }
  controls_.clear();
  if (fenster_) {
    zugang_trennen(fenster_->widget);
  }
}

void TWinControl::fenster_einsetzen(std::unique_ptr<Fenster> fenster) {
  fenster_ = std::move(fenster);
  fenster_->widget->setFont(qt_schrift(Font()));
  zugang_verbinden(fenster_->widget, this);
}

void* TWinControl::Handle() const {
  return fenster_->widget;
}

void TWinControl::InvalidateRect(const TRect& flaeche) const {
  fenster_->widget->update(flaeche.Left, flaeche.Top, flaeche.Width, flaeche.Height);
}

void TWinControl::BoundsChanged(const TRect& /*vorher*/) {
  fenster_->widget->setGeometry(Left(), Top(), Width(), Height());
}

void TWinControl::FontChanged() {
  fenster_->widget->setFont(qt_schrift(Font()));
}

void TWinControl::NameChanged() {
  fenster_->widget->setObjectName(QString::fromStdString(Name()));
}

void TWinControl::AccessibleNameChanged() {
  fenster_->widget->setAccessibleName(QString::fromStdString(AccessibleName()));
}
