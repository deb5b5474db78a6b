#include "application.h"

#include <QFont>
#include <QIcon>

#include "zugang.h"

TApplication Application;

namespace {

int programm_argc = 1;
char programm_name[] = "subnetzmaske";
char* programm_argv[] = {programm_name, nullptr};

}  // namespace

void TApplication::Initialize() {
  qt_ = std::make_unique<QApplication>(programm_argc, programm_argv);
  darstellung_einrichten();
}

void TApplication::darstellung_einrichten() {
  // Faces the form names that Linux desktops lack, mapped onto the nearest metric matches.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans"});
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
  zugang_einrichten();
}

int TApplication::Run() {
  if (!forms_.empty()) {
    forms_.front()->show();
    QApplication::exec();
  }
  forms_.clear();
  qt_.reset();
  return 0;
}
