#pragma once

#include <QGroupBox>
#include <QPixmap>

// A group box that draws its frame and title once and then only copies them: every change
// of a digit or marker inside a panel repaints the boxes behind it, and styles draw frames as
// antialiased paths, which costs far more than the copy.
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct bild_schluessel {
    QSize groesse;
    qreal dichte = 0;
    QString titel;
    int zustand = 0;
    qint64 palette = 0;
    QString schrift;
    const QStyle* stil = nullptr;
    bool operator==(const bild_schluessel&) const = default;
  };

  QPixmap bild_;
  bild_schluessel schluessel_;
};
