#include <QFontDatabase>
#include <algorithm>
#include <deque>
#include <utility>

#include "fenster.h"
#include "toolkit/backend.h"
#include "zugang.h"

namespace {

// The face a font is drawn in: its own where the system has it, else the first of its
// substitutes the system has. Qt, asked for a face it lacks, searches all faces for the nearest
// before it tries the substitutes, once for every such name; and two names that stand for one
// face ("MS Sans Serif" and "Arial", both "Liberation Sans" here) would load it twice.
QString vorhandene_schrift(const QString& name) {
  const QStringList vorhanden = QFontDatabase::families();
  const auto finden = [&](const QString& gesucht) {
    return std::find_if(vorhanden.cbegin(), vorhanden.cend(), [&](const QString& face) {
      return face.compare(gesucht, Qt::CaseInsensitive) == 0;
    });
  };
  for (const QString& kandidat : QStringList{name} + QFont::substitutes(name)) {
    if (const auto face = finden(kandidat); face != vorhanden.cend()) {
      return *face;
    }
  }
  return name;
}

}  // namespace

// The window uses three fonts for hundreds of controls: each is made once, and stays where it
// is for the program's life.
const QFont& qt_schrift(const TFont& font) {
  static std::deque<std::pair<TFont, QFont>> schriften;
  for (const auto& [eigene, qt] : schriften) {
    if (eigene == font) {
      return qt;
    }
  }
  QFont schrift(vorhandene_schrift(QString::fromStdString(font.Name)), font.Size);
  schrift.setBold(font.Bold);
  return schriften.emplace_back(font, schrift).second;
}

TWinControl::Fenster::Fenster(QWidget* w, TWinControl& control) : widget(w) {
  zugang_verbinden(widget, &control);
}

TWinControl::Fenster::~Fenster() {
  zugang_trennen(widget);
  delete widget;
}

namespace backend {

void loeschen(TWinControl::Fenster* fenster) {
  delete fenster;
}

void* handle(TWinControl::Fenster& fenster) {
  return fenster.widget;
}

void ungueltig(const TWinControl& control, const TRect& flaeche) {
  qt_widget(&control)->update(flaeche.Left, flaeche.Top, flaeche.Width, flaeche.Height);
}

// A form's client area takes the size; the window manager places the window.
void platz_zeigen(const TWinControl& control) {
  if (!control.Parent()) {
    qt_widget(&control)->resize(control.Width(), control.Height());
    return;
  }
  qt_widget(&control)->setGeometry(control.Left(), control.Top(), control.Width(),
                                   control.Height());
}

void schrift_zeigen(const TWinControl& control) {
  qt_widget(&control)->setFont(qt_schrift(control.Font()));
}

void name_zeigen(const TWinControl& control) {
  qt_widget(&control)->setObjectName(QString::fromStdString(control.Name()));
}

void zugangsname_zeigen(const TWinControl& control) {
  qt_widget(&control)->setAccessibleName(QString::fromStdString(control.AccessibleName()));
}

}  // namespace backend
