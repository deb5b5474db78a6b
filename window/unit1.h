#pragma once

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"

// The main window: the static controls come from the form description (resources/unit1.ui),
// which also binds the handlers below; FormCreate builds the 240 display controls of the
// three panels into the panel arrays.
class TForm1 : public TForm {
 public:
  TForm1();

  TGroupBox* ip_adresse = nullptr;
  TGroupBox* subnetzmaske = nullptr;
  TRadioGroup* bloecke = nullptr;
  TScrollBar* ScrollBar1 = nullptr;
  TRadioGroup* adressen = nullptr;
  TGroupBox* und_ergebnis = nullptr;
  TGroupBox* ausgabe = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change(TObject* Sender);
  void bloeckeClick(TObject* Sender);
  void laden();
  void adressenClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);

 private:
  // Made from the form description at build time.
  void formular_laden();
  void leiste_vorlesen();
};

extern TForm1* Form1;
