#include <QFontMetrics>

#include "fenster.h"
#include "textvorrat.h"
#include "toolkit/backend.h"

namespace backend {

// A label takes the size Qt's own label gives its text: the text's bounding box, left-aligned,
// tabs expanded. Laying out a text is the costly part, so each is measured once.
TSize text_groesse(const TFont& font, std::string_view text) {
  static text_vorrat<QSize> groessen;
  const QFont& schrift = qt_schrift(font);
  const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QSize& groesse = groessen.holen(schrift, inhalt, [&] {
    constexpr int weit = 2000;
    return QFontMetrics(schrift)
        .boundingRect(0, 0, weit, weit, Qt::AlignLeft | Qt::TextExpandTabs, inhalt)
        .size();
  });
  return {groesse.width(), groesse.height()};
}

int zeilen_hoehe(const TFont& font) {
  return QFontMetrics(qt_schrift(font)).height();
}

}  // namespace backend
