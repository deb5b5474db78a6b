#pragma once

#include <memory>
#include <vector>

#include "form.h"

// The application object: sets up the platform, creates the forms it owns, runs the message
// loop and destroys the forms when it ends.
class TApplication {
 public:
  // The platform sees only the program's name: the program reads no command line. Where
  // there is no display, it says so in one line in German and one in English and ends the
  // process with exit code 1.
  void Initialize();

  // The first form created is the main form, shown by Run.
  template <class F>
  void CreateForm(F*& variable) {
    form_aufnehmen(TForm::Create(variable));
  }

  // Shows the main form, processes messages until it is closed, destroys every form and
  // returns the process's exit code, always 0. Where the platform runs the loop (the
  // browser), it returns at once, and the forms live on until the main form is closed.
  int Run();

  // The first form created; null before, and once the forms are destroyed.
  TForm* MainForm() const;

  // The main form was closed: the loop ends.
  void hauptform_geschlossen();
  // Destroys every form and lets the platform go, as Run does when the loop has ended; where
  // the platform runs the loop, its backend calls it once the main form's close is handled.
  void ende();

 private:
  void form_aufnehmen(std::unique_ptr<TForm> form);

  // The forms, made by CreateForm and deleted by ende, and only there: should the platform end
  // the process from inside the message loop, destroying them among exit's static destructors
  // would crash instead of ending.
  using form_liste = std::vector<std::unique_ptr<TForm>>;
  form_liste* forms_ = nullptr;
};

extern TApplication Application;
