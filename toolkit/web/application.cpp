#include "toolkit/application.h"

#include <emscripten/eventloop.h>

#include "fenster.h"
#include "toolkit/backend.h"

namespace {

// After the event that closed the form has been handled to its end: the forms go, with every
// control, as when a program's message loop has ended.
void programm_beenden(void* /*nichts*/) {
  Application.ende();
}

// How long a closed window may take to go, in milliseconds: an embedding (an app's web view)
// may report it closed and keep it.
constexpr double schliessen_frist = 500;

// The window is still there.
void noch_da(void* /*nichts*/) {
  beendet_zeigen();
}

}  // namespace

namespace backend {

// The page gives the program nothing to read: no command line, no settings.
void starten() {}

// The browser runs the loop: the forms live on until the main form is closed.
bool schleife() {
  return false;
}

// A page cannot end itself: it closes its window where the browser allows it (a window that
// a script opened, or a tab with nothing to go back to); otherwise, or where the window is
// still there shortly after, the page says that the program has ended and offers to start it
// again.
void schleife_beenden() {
  emscripten_set_timeout(vom_browser<programm_beenden>, 0, nullptr);
  if (fenster_schliessen()) {
    emscripten_set_timeout(vom_browser<noch_da>, schliessen_frist, nullptr);
  } else {
    beendet_zeigen();
  }
}

void beenden() {}

}  // namespace backend
