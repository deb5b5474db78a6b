#include "application.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "stil.h"
#include "zugang.h"

// hauptsymbol_xpm, the program's main icon "MAINICON", made from the Windows icon at build time.
#include "hauptsymbol.xpm"

TApplication Application;

namespace {

int programm_argc = 1;
char programm_name[] = "subnetzmaske";
char* programm_argv[] = {programm_name, nullptr};

}  // namespace

void TApplication::Initialize() {
  laufzeit_ = new laufzeit{QApplication(programm_argc, programm_argv), {}};
  darstellung_einrichten();
}

void TApplication::darstellung_einrichten() {
  QApplication::setStyle(new TStil);
  // Faces the form names that Linux desktops lack, mapped onto the nearest metric matches.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans"});
  // From pixels compiled in: decoding an image file would make Qt search its image plugins.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(hauptsymbol_xpm))));
  zugang_einrichten();
}

int TApplication::Run() {
  if (!laufzeit_->forms.empty()) {
    laufzeit_->forms.front()->show();
    QApplication::exec();
  }
  delete laufzeit_;
  laufzeit_ = nullptr;
  return 0;
}
