#include "toolkit/plattform.h"

#include <QFontMetrics>
#include <QHash>

#include "fenster.h"
#include "zugang.h"

namespace plattform {

// A label takes the size Qt's own label gives its text: the text's bounding box, left-aligned,
// tabs expanded. Laying out a text is the costly part, and the window shows few distinct texts
// in few fonts (96 digits, most of them "0" or "1" in one face), so the size of each text in
// each font is measured once.
TSize text_groesse(const TFont& font, std::string_view text) {
  static QHash<std::pair<const QFont*, QString>, QSize> groessen;
  constexpr qsizetype hoechstens = 1024;  // a label fed ever new texts must not grow it forever
  const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFont& schrift = qt_schrift(font);
  const std::pair<const QFont*, QString> schluessel(&schrift, inhalt);
  auto gefunden = groessen.constFind(schluessel);
  if (gefunden == groessen.cend()) {
    if (groessen.size() >= hoechstens) {
      groessen.clear();
    }
    constexpr int weit = 2000;
    const QRect umriss =
        QFontMetrics(qt_schrift(font))
            .boundingRect(0, 0, weit, weit, Qt::AlignLeft | Qt::TextExpandTabs, inhalt);
    gefunden = groessen.insert(schluessel, umriss.size());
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
