#include "malen.h"

#include <QColor>
#include <QFontMetricsF>
#include <QStaticText>
#include <algorithm>
#include <cmath>

#include "textvorrat.h"

QColor als_qcolor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void qt_canvas::Ursprung(int left, int top) {
  painter_.resetTransform();
  painter_.translate(left, top);
}

// Each text is laid out once.
void qt_canvas::TextRect(const TRect& flaeche, std::string_view text, const TFont& font) {
  static text_vorrat<QStaticText> gesetzt;
  const QFont& schrift = qt_schrift(font);
  const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QStaticText& satz = gesetzt.holen(schrift, inhalt, [&] {
    QStaticText neu(inhalt);
    neu.setTextFormat(Qt::PlainText);
    neu.prepare(painter_.transform(), schrift);
    return neu;
  });
  painter_.setFont(schrift);
  painter_.setPen(Qt::black);
  const qreal hoehe = QFontMetricsF(schrift).height();
  painter_.drawStaticText(QPointF(flaeche.Left, flaeche.Top + (flaeche.Height - hoehe) / 2), satz);
}

namespace {

// The outline is one device pixel wide on every screen, so that it stays crisp when the window
// is scaled.
qreal stiftbreite(const QPainter& painter) {
  const qreal dichte = painter.device()->devicePixelRatioF();
  return std::max<qreal>(1.0, std::round(dichte)) / dichte;
}

// Outline and fill are filled rectangles, which land on whole device pixels at any scale.
void ecke_auslassen(QPainter& painter, const QRectF& flaeche, qreal stift, const QColor& fuellung) {
  painter.fillRect(flaeche.adjusted(stift, 0, -stift, 0), Qt::black);
  painter.fillRect(flaeche.adjusted(0, stift, 0, -stift), Qt::black);
  painter.fillRect(flaeche.adjusted(stift, stift, -stift, -stift), fuellung);
}

}  // namespace

void qt_canvas::RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) {
  const QRectF rechteck(flaeche.Left, flaeche.Top, flaeche.Width, flaeche.Height);
  const QColor farbe = als_qcolor(fuellung);
  const qreal stift = stiftbreite(painter_);
  if (TCanvas::klein_abgerundet(ellipse)) {
    ecke_auslassen(painter_, rechteck, stift, farbe);
    return;
  }
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, ellipse > 0);
  painter_.setPen(QPen(Qt::black, stift));
  painter_.setBrush(farbe);
  const QRectF umriss = rechteck.adjusted(stift / 2, stift / 2, -stift / 2, -stift / 2);
  painter_.drawRoundedRect(umriss, ellipse / 2.0, ellipse / 2.0);
  painter_.restore();
}
