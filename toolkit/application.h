#pragma once

#include <QApplication>
#include <memory>
#include <vector>

#include "form.h"

// The application object: builds Qt's application, creates the forms it owns, runs the
// event loop and destroys the forms when it ends.
class TApplication {
 public:
  // Qt sees only the program's name: the program reads no command line, not even Qt's
  // own options such as -style or -reverse. Where Qt finds no display, it says so in one line
  // in German and one in English and ends the process with exit code 1.
  void Initialize();

  // What Initialize sets up beyond Qt's application: the look, the substitutes for the form's
  // font faces, the main icon, the desktop entry's name and what screen readers learn of our
  // controls. Programs that build their own QApplication, such as the tests, call it directly.
  static void darstellung_einrichten();

  // The first form created is the main form, shown by Run.
  template <class F>
  void CreateForm(F*& variable) {
    laufzeit_->forms.push_back(TForm::Create(variable));
  }

  // Shows the main form, processes events until it is closed, destroys every form and
  // returns the process's exit code, always 0.
  int Run();

 private:
  // Qt's application and the forms, destroyed in this order's reverse.
  struct laufzeit {
    QApplication qt;
    std::vector<std::unique_ptr<TForm>> forms;
  };

  // Deleted by Run, and only there: should Qt end the process from inside the event loop (it
  // calls exit() when the X server goes away), destroying the forms and Qt's application among
  // exit's static destructors would crash instead of ending.
  laufzeit* laufzeit_ = nullptr;
};

extern TApplication Application;
