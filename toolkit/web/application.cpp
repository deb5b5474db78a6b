#include "toolkit/application.h"

#include <emscripten/eventloop.h>

#include "fenster.h"

TApplication Application;

namespace {

// The main form from Run until it is closed.
const TForm* hauptform = nullptr;

// After the event that closed the form has been handled to its end: the forms go, with every
// control, as when a program's message loop has ended.
void forms_zerstoeren(void* /*nichts*/) {
  Application.forms_zerstoeren();
}

// How long a closed window may take to go, in milliseconds: an embedding (an app's web view)
// may report it closed and keep it.
constexpr double schliessen_frist = 500;

// The window is still there.
void noch_da(void* /*nichts*/) {
  beendet_zeigen();
}

}  // namespace

// A page cannot end itself: it closes its window where the browser allows it (a window that
// a script opened, or a tab with nothing to go back to); otherwise, or where the window is
// still there shortly after, the page says that the program has ended and offers to start it
// again.
void form_geschlossen(TForm& form) {
  if (&form != hauptform) {
    return;
  }
  hauptform = nullptr;
  emscripten_set_timeout(vom_browser<forms_zerstoeren>, 0, nullptr);
  if (fenster_schliessen()) {
    emscripten_set_timeout(vom_browser<noch_da>, schliessen_frist, nullptr);
  } else {
    beendet_zeigen();
  }
}

// The page gives the program nothing to read: no command line, no settings.
void TApplication::Initialize() {}

// The browser runs the loop: Run shows the main form and returns at once; the forms live on
// until the main form is closed.
int TApplication::Run() {
  if (TForm* form = MainForm()) {
    hauptform = form;
    form->Show();
  }
  return 0;
}
