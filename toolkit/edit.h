#pragma once

#include <QLineEdit>
#include <string>

#include "anzeige.h"

// A single-line field whose height follows its font: the font's line height plus 8 pixels.
class TEdit : public QLineEdit, public textfeld {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  void SetText(std::string_view text) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void hoehe_anpassen();

  std::string text_;
};
