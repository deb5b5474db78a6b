#pragma once

#include <QPushButton>

// A push button that is never a default button; it raises OnClick on a click or Space.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit OnClick(this); });
  }

 signals:
  void OnClick(QObject* Sender);
};
