#pragma once

#include <QLabel>
#include <string>

#include "anzeige.h"

// A label that sizes itself to its text whenever the text or the font changes; its caption
// reads back exactly as written.
class TLabel : public QLabel, public beschriftung {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  void SetCaption(std::string_view caption) override;
  const std::string& Caption() const override { return caption_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  std::string caption_;
};
