#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "adresse.h"
#include "leiste.h"
#include "panels.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/qt/fenster.h"
#include "toolkit/shape.h"
#include "unit1.h"

// The main window as the program opens it, shown and active, with its controls at hand: the
// program's own (form->ScrollBar1) and the widgets behind them (leiste(), knopf()).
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
    form->Show();
    ScrollBar1 = form->ScrollBar1;
    adressen = form->adressen;
    bloecke = form->bloecke;
    Button1 = form->Button1;
    Button2 = form->Button2;
  }

  QWidget* widget() const { return qt_widget(form.get()); }
  QScrollBar* leiste() const { return static_cast<QScrollBar*>(qt_widget(ScrollBar1)); }

  template <class T = QWidget>
  T* teil(const char* name) const {
    return widget()->findChild<T*>(QString::fromLatin1(name));
  }

  bool aktiv() const { return QTest::qWaitForWindowActive(widget()); }
};

// The widget behind a windowed control of the program.
template <class T = QWidget>
T* qt(const TWinControl* control) {
  return static_cast<T*>(qt_widget(control));
}

// Item `index` of a radio group.
inline QRadioButton* knopf(const TRadioGroup* gruppe, int index) {
  return qt(gruppe)->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).at(index);
}

// A test's own record of an event: it runs before what the event already does.
template <class F>
void vorher_mitschreiben(TNotifyEvent& ereignis, F mitschrift) {
  ereignis = [bisher = std::move(ereignis), mitschrift](TObject* sender) {
    mitschrift(sender);
    ausloesen(bisher, sender);
  };
}

inline void klicken(QWidget* ziel, QPoint wo) {
  QTest::mouseClick(ziel, Qt::LeftButton, {}, wo);
}

// Clicks an item of a radio group on its indicator, as a user would.
inline void waehlen(const TRadioGroup* gruppe, int index) {
  QRadioButton* item = knopf(gruppe, index);
  klicken(item, QPoint(8, item->height() / 2));
}

// The text a field shows on screen.
inline QString feld_text(textfeld* feld) {
  return qt<QLineEdit>(dynamic_cast<TEdit*>(feld))->text();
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
        if (panels[panel].ziffern[p]->Caption() != (gesetzt ? "1" : "0") ||
            panels[panel].lampen[p]->BrushColor() != (gesetzt ? clRed : clWhite)) {
          return QString("%1 bit %2 wrong for value %3").arg(panels[panel].name).arg(p).arg(wert);
        }
      }
      const int feld = static_cast<int>(b) + 1;
      if (feld_text(panels[panel].felder[feld]) != QString::number(wert) ||
          feld_text(panels[panel].felder[feld + 4]) != QString::number(wert, 16).toUpper()) {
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
