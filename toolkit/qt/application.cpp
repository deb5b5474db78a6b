#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "darstellung.h"
#include "toolkit/backend.h"

namespace {

// Made by starten and deleted by beenden, and only there: should Qt end the process from inside
// its loop, destroying it among exit's static destructors would crash instead of ending.
QApplication* qt_anwendung = nullptr;

int programm_argc = 1;
char programm_name[] = "subnetzmaske";
char* programm_argv[] = {programm_name, nullptr};

// Qt ends the process with an abort and a long English text when it finds no display: a
// teacher starting the program from a console without a desktop gets a core dump instead of a
// word on what to do. So while Qt's application is built, its messages are held back, and a
// fatal one is answered with one line in each language and exit code 1.
constexpr const char* keine_anzeige =
    "subnetzmaske: Keine grafische Anzeige gefunden. Bitte in einer grafischen Sitzung starten "
    "(DISPLAY oder WAYLAND_DISPLAY gesetzt; QT_QPA_PLATFORM, falls gesetzt, z. B. xcb oder "
    "wayland).\n"
    "subnetzmaske: No graphical display found. Please start it in a graphical session "
    "(DISPLAY or WAYLAND_DISPLAY set; QT_QPA_PLATFORM, if set, e.g. xcb or wayland).\n";

struct meldung {
  QtMsgType art;
  QByteArray kategorie;
  QString text;
};
std::vector<meldung> zurueckgehalten;

void beim_start_melden(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  if (art == QtFatalMsg) {
    std::fputs(keine_anzeige, stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  zurueckgehalten.push_back({art, ort.category, text});
}

}  // namespace

namespace backend {

void starten() {
  // Before the first text is measured, fontconfig reads its configuration, a third of the
  // work of a start. It needs no display, so it runs while Qt connects to one; Qt finds it
  // loaded when the form asks for its first font.
  std::thread schriften_laden([] { FcInit(); });
  const QtMessageHandler qt_ausgabe = qInstallMessageHandler(beim_start_melden);
  qt_anwendung = new QApplication(programm_argc, programm_argv);
  qInstallMessageHandler(qt_ausgabe);
  schriften_laden.join();
  // What Qt said on a start that succeeded is passed on as it would have been.
  for (const meldung& m : std::exchange(zurueckgehalten, {})) {
    qt_ausgabe(m.art, QMessageLogContext(nullptr, 0, nullptr, m.kategorie.constData()), m.text);
  }
  darstellung_einrichten();
}

bool schleife() {
  QApplication::exec();
  return true;
}

void schleife_beenden() {
  QApplication::quit();
}

void beenden() {
  delete std::exchange(qt_anwendung, nullptr);
}

}  // namespace backend
