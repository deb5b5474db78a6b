#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "panels.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"
#include "unit1.h"

using adresse = std::array<int, 4>;

// The main window as the program opens it, shown and active, with its controls at hand.
struct fenster {
  std::unique_ptr<TForm1> form;
  TScrollBar* ScrollBar1 = nullptr;
  TRadioGroup* adressen = nullptr;
  TRadioGroup* bloecke = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

  fenster() {
    // A program starts with all of its state at zero; each test starts a new one.
    maske_werte = {};
    und_werte = {};
    form = TForm::Create(Form1);
    form->show();
    ScrollBar1 = teil<TScrollBar>("ScrollBar1");
    adressen = teil<TRadioGroup>("adressen");
    bloecke = teil<TRadioGroup>("bloecke");
    Button1 = teil<TButton>("Button1");
    Button2 = teil<TButton>("Button2");
  }

  template <class T>
  T* teil(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }

  bool aktiv() const { return QTest::qWaitForWindowActive(form.get()); }
};

inline void klicken(QWidget* ziel, QPoint wo) {
  QTest::mouseClick(ziel, Qt::LeftButton, {}, wo);
}

// Clicks an item of a radio group on its indicator, as a user would.
inline void waehlen(TRadioGroup* gruppe, int index) {
  QRadioButton* knopf = gruppe->Knopf(index);
  klicken(knopf, QPoint(8, knopf->height() / 2));
}

// Checks that all 240 display elements show what the eight input values dictate.
inline void anzeige_pruefen(const adresse& ip, const adresse& maske) {
  const auto panel = [](const ziffern_reihe& ziffern, const lampen_reihe& lampen,
                        const felder_reihe& felder, const adresse& werte) {
    for (int p = 1; p <= bits_je_adresse; ++p) {
      const int wert = werte[static_cast<std::size_t>(block_von(p) - 1)];
      const bool eins = (wert >> (bits_je_block - zeichen_von(p))) & 1;
      QCOMPARE(static_cast<TLabel*>(ziffern[p])->text(), QString(eins ? "1" : "0"));
      QCOMPARE(lampen[p]->BrushColor(), eins ? clRed : clWhite);
    }
    for (int b = 1; b <= bloecke_je_adresse; ++b) {
      const int wert = werte[static_cast<std::size_t>(b - 1)];
      QCOMPARE(dynamic_cast<QLineEdit*>(felder[b])->text(), QString::number(wert));
      QCOMPARE(dynamic_cast<QLineEdit*>(felder[4 + b])->text(),
               QString::number(wert, 16).toUpper());
    }
  };
  adresse und{};
  for (std::size_t b = 0; b < 4; ++b) {
    und[b] = ip[b] & maske[b];
  }
  panel(ip_ziffern, ip_lampen, ip_felder, ip);
  panel(maske_ziffern, maske_lampen, maske_felder, maske);
  panel(und_ziffern, und_lampen, und_felder, und);
}
