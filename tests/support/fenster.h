#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>

#include "adresse.h"
#include "panels.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"
#include "unit1.h"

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

// What of the 240 display elements differs from what the eight input values dictate; empty
// when they all agree.
inline QString anzeige_abweichung(const adresse& ip, const adresse& maske) {
  const struct {
    const char* name;
    ziffern_reihe& ziffern;
    lampen_reihe& lampen;
    felder_reihe& felder;
  } panels[] = {{"ip", ip_ziffern, ip_lampen, ip_felder},
                {"mask", maske_ziffern, maske_lampen, maske_felder},
                {"and", und_ziffern, und_lampen, und_felder}};
  for (int panel = 0; panel < 3; ++panel) {
    for (std::size_t b = 0; b < 4; ++b) {
      const int wert = panel == 0 ? ip[b] : panel == 1 ? maske[b] : (ip[b] & maske[b]);
      for (int bit = 0; bit < 8; ++bit) {
        const int p = 8 * static_cast<int>(b) + bit + 1;
        const bool gesetzt = (wert >> (7 - bit)) & 1;
        if (static_cast<TLabel*>(panels[panel].ziffern[p])->text() !=
                QLatin1String(gesetzt ? "1" : "0") ||
            panels[panel].lampen[p]->BrushColor() != (gesetzt ? clRed : clWhite)) {
          return QString("%1 bit %2 wrong for value %3").arg(panels[panel].name).arg(p).arg(wert);
        }
      }
      const int feld = static_cast<int>(b) + 1;
      const auto* dezimal = dynamic_cast<QLineEdit*>(panels[panel].felder[feld]);
      const auto* hex = dynamic_cast<QLineEdit*>(panels[panel].felder[feld + 4]);
      if (dezimal->text() != QString::number(wert) ||
          hex->text() != QString::number(wert, 16).toUpper()) {
        return QString("%1 fields of block %2 wrong for value %3")
            .arg(panels[panel].name)
            .arg(feld)
            .arg(wert);
      }
    }
  }
  return {};
}

// Checks that all 240 display elements show what the eight input values dictate.
inline void anzeige_pruefen(const adresse& ip, const adresse& maske) {
  const QString abweichung = anzeige_abweichung(ip, maske);
  QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
}
