#include "toolkit/plattform.h"

#include <QHash>
#include <QLabel>

#include "fenster.h"
#include "zugang.h"

namespace plattform {

// A label takes the size Qt's own label gives its text. Laying out a text is the costly part,
// and the window shows few distinct texts in few fonts (96 digits, most of them "0" or "1" in
// one face), so the size of each text in each font is measured once.
TSize text_groesse(const TFont& font, std::string_view text) {
  static QHash<QString, QSize> groessen;
  constexpr qsizetype hoechstens = 1024;  // a label fed ever new texts must not grow it forever
  const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QString schluessel = QString::fromStdString(font.Name) + QChar(0) +
                             QString::number(font.Size) + QChar(font.Bold ? 'b' : 'n') + inhalt;
  auto gefunden = groessen.constFind(schluessel);
  if (gefunden == groessen.cend()) {
    if (groessen.size() >= hoechstens) {
      groessen.clear();
    }
    QLabel messer;
    messer.setTextFormat(Qt::PlainText);
    messer.setFont(qt_schrift(font));
    messer.setText(inhalt);
    gefunden = groessen.insert(schluessel, messer.sizeHint());
  }
  return {gefunden->width(), gefunden->height()};
}

void text_geaendert(const TLabel& label, const std::string& vorher) {
  zugang_text_melden(label, vorher);
}

void markierung_geaendert(const TShape& shape) {
  zugang_markierung_melden(shape);
}

}  // namespace plattform
