#pragma once

#include <QWidget>
#include <memory>

// A window built from its form description. Its create event comes once the form and all of
// its stored controls have been loaded, before the window is first shown.
class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr) : QWidget(parent) {}

  // Builds a form, sets `variable` to it and raises its create event.
  template <class F>
  static std::unique_ptr<F> Create(F*& variable) {
    auto form = std::make_unique<F>();
    variable = form.get();
    emit form->OnCreate(form.get());
    return form;
  }

  // Closing is always allowed; closing the application's only window ends the program.
  void Close() { close(); }

 signals:
  void OnCreate(QObject* Sender);
};
