#pragma once

#include <QLabel>
#include <string>

#include "anzeige.h"

// A plain-text label that sizes itself to its text whenever the text or the font changes; its
// caption reads back exactly as written.
class TLabel : public QLabel, public beschriftung {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  void SetCaption(std::string_view caption) override;
  const std::string& Caption() const override { return caption_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void groesse_anpassen();

  std::string caption_;
  QString schrift_schluessel_;  // the font's key, made again only when the font changes
};
