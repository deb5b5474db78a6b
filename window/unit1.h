#pragma once

#include <memory>

#include "toolkit/form.h"

namespace Ui {
class TForm1;
}

// The main window: the static controls come from the form description (resources/unit1.ui),
// which also binds the handlers below; FormCreate builds the 240 display controls of the
// three panels into the panel arrays.
class TForm1 : public TForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 public slots:
  void FormCreate(QObject* Sender);
  void ScrollBar1Change(QObject* Sender);
  void bloeckeClick(QObject* Sender);
  void laden();
  void adressenClick(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);

 private:
  void leiste_vorlesen();

  std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1* Form1;
