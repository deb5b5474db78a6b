#include "toolkit/edit.h"

#include <QLineEdit>

#include "fenster.h"

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  fenster_einsetzen(std::make_unique<Fenster>(new QLineEdit(eltern_widget(parent))));
  FontChanged();
}

TEdit::~TEdit() = default;

void TEdit::SetText(std::string_view text) {
  if (text == text_) {
    return;
  }
  text_ = std::string(text);
  static_cast<QLineEdit*>(fenster().widget)
      ->setText(QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size())));
}

void TEdit::SetEnabled(bool enabled) {
  enabled_ = enabled;
  fenster().widget->setEnabled(enabled);
}

// The font's line height plus the frame.
void TEdit::FontChanged() {
  TWinControl::FontChanged();
  constexpr int rahmen = 8;
  SetHeight(fenster().widget->fontMetrics().height() + rahmen);
}
