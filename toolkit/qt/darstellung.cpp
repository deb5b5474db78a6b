#include "darstellung.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "fenster.h"
#include "stil.h"
#include "zugang.h"

// hauptsymbol_xpm, the program's main icon "MAINICON", made from the Windows icon at build time.
#include "hauptsymbol.xpm"

void darstellung_einrichten() {
  QApplication::setStyle(new klassischer_stil);
  // Faces the form names that Linux desktops lack, mapped onto the nearest metric matches.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans"});
  // A control's font until it gets its own, as on Windows. Qt lays out a new field's text in
  // the application's font before the field's own: with the form's as the application's, no
  // other face is loaded for it at start.
  QApplication::setFont(qt_schrift(TFont{}));
  // The desktop entry's name: Wayland's app id, by which a dock finds the entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SUBNETZMASKE_APP_ID));
  // From pixels compiled in: decoding an image file would make Qt search its image plugins.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(hauptsymbol_xpm))));
  zugang_einrichten();
}
