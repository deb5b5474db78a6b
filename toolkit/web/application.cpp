#include "toolkit/application.h"

#include <emscripten/eventloop.h>

#include <vector>

#include "fenster.h"

TApplication Application;

struct TApplication::laufzeit {
  std::vector<std::unique_ptr<TForm>> forms;
};

namespace {

// The forms, from Run until the main form is closed.
std::vector<std::unique_ptr<TForm>> laufende_forms;
const TForm* hauptform = nullptr;

// After the event that closed the form has been handled to its end: the forms go, with every
// control, as when a program's message loop has ended.
void forms_zerstoeren(void* /*nichts*/) {
  laufende_forms.clear();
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
  emscripten_set_timeout(forms_zerstoeren, 0, nullptr);
  if (fenster_schliessen()) {
    emscripten_set_timeout(noch_da, schliessen_frist, nullptr);
  } else {
    beendet_zeigen();
  }
}

// The page gives the program nothing to read: no command line, no settings.
void TApplication::Initialize() {
  laufzeit_ = new laufzeit;
}

void TApplication::form_aufnehmen(std::unique_ptr<TForm> form) {
  laufzeit_->forms.push_back(std::move(form));
}

// The browser runs the loop: Run shows the main form and returns at once; the forms live on
// until the main form is closed.
int TApplication::Run() {
  laufende_forms = std::move(laufzeit_->forms);
  delete laufzeit_;
  laufzeit_ = nullptr;
  if (!laufende_forms.empty()) {
    hauptform = laufende_forms.front().get();
    laufende_forms.front()->Show();
  }
  return 0;
}
