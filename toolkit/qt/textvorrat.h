#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <utility>

// What is made of a text in a font (its size, its layout), kept for the next time: the window
// shows few distinct texts in few fonts, again and again while a drag repaints the digits.
// Fonts come from qt_schrift, which keeps each at one address. A caller fed ever new texts
// must not make it grow forever, so it starts afresh at a bound.
template <class Wert>
class text_vorrat {
 public:
  template <class Machen>
  const Wert& holen(const QFont& schrift, const QString& text, Machen machen) {
    const schluessel_t schluessel(&schrift, text);
    auto gefunden = werte_.constFind(schluessel);
    if (gefunden == werte_.cend()) {
      if (werte_.size() >= hoechstens) {
        werte_.clear();
      }
      gefunden = werte_.insert(schluessel, machen());
    }
    return *gefunden;
  }

 private:
  using schluessel_t = std::pair<const QFont*, QString>;
  static constexpr qsizetype hoechstens = 1024;
  QHash<schluessel_t, Wert> werte_;
};
