#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "fenster.h"
#include "toolkit/groupbox.h"
#include "toolkit/qt/darstellung.h"

namespace {

QString q(const std::string& text) {
  return QString::fromStdString(text);
}

QStringList als_liste(const std::vector<std::string>& texte) {
  QStringList liste;
  for (const std::string& text : texte) {
    liste << q(text);
  }
  return liste;
}

QRect als_qrect(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

TLabel* label(beschriftung* b) {
  return static_cast<TLabel*>(b);
}
TShape* shape(lampe* l) {
  return static_cast<TShape*>(l);
}
TEdit* edit(textfeld* t) {
  return dynamic_cast<TEdit*>(t);
}

// The size Qt's own plain-text label gives the label's text in the font it is painted in.
QSize text_groesse(const TLabel* text) {
  QLabel messer;
  messer.setTextFormat(Qt::PlainText);
  messer.setFont(qt_schrift(text->Font()));
  messer.setText(q(text->Caption()));
  return messer.sizeHint();
}

// Where a control lies on the screen, as a screen reader is told.
QRect auf_dem_schirm(const TControl* control) {
  const QWidget* eltern = qt_widget(control->Parent());
  return {eltern->mapToGlobal(QPoint(control->Left(), control->Top())),
          QSize(control->Width(), control->Height())};
}

// What a screen reader has of a control: a windowed one is its widget's interface, a graphic
// one the child of its parent's interface at its place among the parent's controls.
QAccessibleInterface* zugang_von(const TControl* control) {
  if (const auto* fenster = dynamic_cast<const TWinControl*>(control)) {
    return QAccessible::queryAccessibleInterface(qt_widget(fenster));
  }
  const auto& geschwister = control->Parent()->Controls();
  const auto stelle = std::find_if(geschwister.begin(), geschwister.end(),
                                   [control](const auto& c) { return c.get() == control; });
  return QAccessible::queryAccessibleInterface(qt_widget(control->Parent()))
      ->child(static_cast<int>(stelle - geschwister.begin()));
}

// Every control inside `control`, graphic ones included, depth first.
void alle_sammeln(const TWinControl* control, std::vector<const TControl*>& alle) {
  for (const auto& kind : control->Controls()) {
    alle.push_back(kind.get());
    if (const auto* fenster = dynamic_cast<const TWinControl*>(kind.get())) {
      alle_sammeln(fenster, alle);
    }
  }
}

struct panel {
  const char* box;
  ziffern_reihe& ziffern;
  lampen_reihe& lampen;
  texte_reihe& texte;
  felder_reihe& felder;
};

const panel panels[] = {
    {"ip_adresse", ip_ziffern, ip_lampen, ip_texte, ip_felder},
    {"subnetzmaske", maske_ziffern, maske_lampen, maske_texte, maske_felder},
    {"und_ergebnis", und_ziffern, und_lampen, und_texte, und_felder},
};

}  // namespace

class Fenster : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { darstellung_einrichten(); }
  void init() { f.emplace(); }
  void cleanup() { f.reset(); }

  void feste_steuerelemente_data();
  void feste_steuerelemente();
  void fenster_hat_titel_groesse_und_symbol();
  void radiogruppen_und_bildlaufleiste();
  void bitspalten_an_den_blockgrenzen_data();
  void bitspalten_an_den_blockgrenzen();
  void anzeige_steuerelemente_liegen_in_ihren_spalten();
  void schriften();
  void startanzeige_ist_alles_null();
  void fokus_beginnt_auf_der_leiste_und_tab_laeuft_im_kreis();
  void tab_erreicht_nur_das_gewaehlte_element();
  void felder_nehmen_keinen_fokus_und_keine_eingabe();
  void felder_grau_auf_der_fensterfarbe();
  void groessenaenderung_verschiebt_nichts();
  void bildschirmleser_finden_jedes_element_der_panels();
  void bildschirmleser_lesen_namen_und_werte();
  void bildschirmleser_hoeren_an_der_leiste_die_wahl_und_die_adressen();

 private:
  TGroupBox* box(const char* name) const {
    return dynamic_cast<TGroupBox*>(f->form->FindControl(name));
  }

  std::optional<fenster> f;
};

void Fenster::feste_steuerelemente_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("eltern");
  QTest::addColumn<QRect>("rechteck");
  QTest::addColumn<QString>("beschriftung");
  QTest::newRow("ausgabe") << "ausgabe"
                           << "Form1" << QRect(8, 8, 753, 433) << "Ausgabeseite";
  QTest::newRow("ip_adresse") << "ip_adresse"
                              << "ausgabe" << QRect(8, 16, 731, 129) << "IP-Adresse";
  QTest::newRow("subnetzmaske") << "subnetzmaske"
                                << "ausgabe" << QRect(8, 152, 731, 129) << "Subnetzmaske";
  QTest::newRow("und_ergebnis") << "und_ergebnis"
                                << "ausgabe" << QRect(8, 288, 731, 129)
                                << "Ergebnis der logischen UND's";
  QTest::newRow("GroupBox1") << "GroupBox1"
                             << "Form1" << QRect(8, 448, 753, 129) << "Eingabeseite";
  QTest::newRow("ScrollBar1") << "ScrollBar1"
                              << "GroupBox1" << QRect(304, 16, 442, 17) << "";
  QTest::newRow("adressen") << "adressen"
                            << "GroupBox1" << QRect(304, 40, 217, 81) << "IP-Adresse";
  QTest::newRow("bloecke") << "bloecke"
                           << "GroupBox1" << QRect(528, 40, 217, 81) << "Blöcke";
  QTest::newRow("Button1") << "Button1"
                           << "GroupBox1" << QRect(223, 16, 75, 25) << "Reset";
  QTest::newRow("Button2") << "Button2"
                           << "GroupBox1" << QRect(223, 47, 75, 25) << "schließen";
}

// The control as the program holds it, and the widget on the screen behind it.
void Fenster::feste_steuerelemente() {
  QFETCH(QString, name);
  QFETCH(QString, eltern);
  QFETCH(QRect, rechteck);
  QFETCH(QString, beschriftung);
  auto* control = dynamic_cast<TWinControl*>(f->form->FindControl(name.toStdString()));
  QVERIFY(control);
  QCOMPARE(q(control->Parent()->Name()), eltern);
  QCOMPARE(als_qrect(control->BoundsRect()), rechteck);
  auto* teil = f->teil<QWidget>(name.toLatin1().constData());
  QCOMPARE(teil, qt_widget(control));
  QCOMPARE(teil->parentWidget(), qt_widget(control->Parent()));
  QCOMPARE(teil->parentWidget()->objectName(), eltern);
  QCOMPARE(teil->geometry(), rechteck);
  if (auto* gruppe = dynamic_cast<TGroupBox*>(control)) {
    QCOMPARE(q(gruppe->Caption()), beschriftung);
    QCOMPARE(qobject_cast<QGroupBox*>(teil)->title(), beschriftung);
  } else if (auto* wahl = dynamic_cast<TRadioGroup*>(control)) {
    QCOMPARE(q(wahl->Caption()), beschriftung);
    QCOMPARE(qobject_cast<QGroupBox*>(teil)->title(), beschriftung);
  } else if (auto* button = dynamic_cast<TButton*>(control)) {
    auto* knopf = qobject_cast<QPushButton*>(teil);
    QCOMPARE(q(button->Caption()), beschriftung);
    QCOMPARE(knopf->text(), beschriftung);
    QVERIFY(!knopf->isDefault() && !knopf->autoDefault());
  } else {
    QVERIFY(qobject_cast<QScrollBar*>(teil));
  }
}

void Fenster::fenster_hat_titel_groesse_und_symbol() {
  QCOMPARE(q(f->form->Caption()), QString("Form1"));
  QCOMPARE(f->widget()->windowTitle(), QString("Form1"));
  QCOMPARE(QSize(f->form->Width(), f->form->Height()), QSize(769, 587));
  QCOMPARE(f->widget()->size(), QSize(769, 587));
  const QIcon symbol = f->widget()->windowIcon();
  QVERIFY(!symbol.isNull());
  QCOMPARE(symbol.availableSizes(), QList<QSize>({QSize(32, 32)}));
}

void Fenster::radiogruppen_und_bildlaufleiste() {
  QCOMPARE(als_liste(f->adressen->Items()), QStringList({" IP-Adresse", "Subnetzmaske"}));
  QCOMPARE(als_liste(f->bloecke->Items()),
           QStringList({"1. Block", "2. Block", "3. Block", "4. Block"}));
  QCOMPARE(f->adressen->ItemIndex(), 0);
  QCOMPARE(f->bloecke->ItemIndex(), 0);
  QVERIFY(knopf(f->adressen, 0)->isChecked());
  QVERIFY(knopf(f->bloecke, 0)->isChecked());
  // What the user reads on the items is what the program holds.
  for (const TRadioGroup* gruppe : {f->adressen, f->bloecke}) {
    const QStringList items = als_liste(gruppe->Items());
    QCOMPARE(qt(gruppe)->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(),
             items.size());
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(knopf(gruppe, i)->text(), items[i]);
    }
  }
  // One column: every item below the one before it, all inside the group.
  for (int i = 1; i < 4; ++i) {
    const QRect oben = knopf(f->bloecke, i - 1)->geometry();
    const QRect unten = knopf(f->bloecke, i)->geometry();
    QCOMPARE(unten.left(), oben.left());
    QVERIFY(unten.top() >= oben.bottom());
    QVERIFY(qt(f->bloecke)->rect().contains(unten));
  }
  QCOMPARE(f->leiste()->orientation(), Qt::Horizontal);
  QCOMPARE(f->ScrollBar1->Min(), 0);
  QCOMPARE(f->ScrollBar1->Max(), 255);
  QCOMPARE(f->leiste()->minimum(), 0);
  QCOMPARE(f->leiste()->maximum(), 255);
  QCOMPARE(f->leiste()->singleStep(), 1);
  QCOMPARE(f->leiste()->pageStep(), 1);
  QCOMPARE(f->ScrollBar1->Position(), 0);
  QCOMPARE(f->leiste()->value(), 0);
}

void Fenster::bitspalten_an_den_blockgrenzen_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("links");
  const std::pair<int, int> spalten[] = {{1, 8},    {2, 28},   {8, 148},  {9, 193},  {16, 333},
                                         {17, 378}, {24, 518}, {25, 563}, {31, 683}, {32, 703}};
  for (const auto& [position, links] : spalten) {
    QTest::addRow("bit %d", position) << position << links;
  }
}

void Fenster::bitspalten_an_den_blockgrenzen() {
  QFETCH(int, position);
  QFETCH(int, links);
  for (const ziffern_reihe* ziffern : {&ip_ziffern, &maske_ziffern, &und_ziffern}) {
    QCOMPARE(label((*ziffern)[position])->Left(), links);
  }
  for (const lampen_reihe* lampen : {&ip_lampen, &maske_lampen, &und_lampen}) {
    QCOMPARE(shape((*lampen)[position])->Left(), links);
  }
}

void Fenster::anzeige_steuerelemente_liegen_in_ihren_spalten() {
  const QStringList beschriftungen = {
      "1. Block Dezimal:",     "2. Block Dezimal:",     "3. Block Dezimal:",
      "4. Block Dezimal:",     "1. Block Hexadezimal:", "2. Block Hexadezimal:",
      "3. Block Hexadezimal:", "4. Block Hexadezimal:"};
  for (const panel& p : panels) {
    TGroupBox* box = this->box(p.box);
    QVERIFY(box);
    const QRect innen(0, 0, box->Width(), box->Height());
    QCOMPARE(qt(box)->rect(), innen);
    // Labels are drawn by the box, no widgets: 32 digits and 8 captions among its controls,
    // and the only widgets in it are its 8 fields.
    const auto& controls = box->Controls();
    QCOMPARE(static_cast<int>(std::count_if(
                 controls.begin(), controls.end(),
                 [](const auto& c) { return dynamic_cast<TLabel*>(c.get()) != nullptr; })),
             40);
    QCOMPARE(qt(box)->findChildren<QWidget*>().size(), 8);
    QCOMPARE(qt(box)->findChildren<QLineEdit*>().size(), 8);
    for (int bit = 1; bit <= 32; ++bit) {
      TLabel* ziffer = label(p.ziffern[bit]);
      TShape* lampe = shape(p.lampen[bit]);
      QCOMPARE(ziffer->Parent(), box);
      QCOMPARE(lampe->Parent(), box);
      QCOMPARE(ziffer->Top(), 16);
      QCOMPARE(als_qrect(lampe->BoundsRect()), QRect(ziffer->Left(), 56, 15, 15));
      QVERIFY(innen.contains(als_qrect(lampe->BoundsRect())));
    }
    for (int i = 1; i <= 8; ++i) {
      TLabel* text = label(p.texte[i]);
      TEdit* feld = edit(p.felder[i]);
      const int block = (i - 1) % 4;
      const int oben = i <= 4 ? 79 : 101;
      QCOMPARE(text->Parent(), box);
      QCOMPARE(feld->Parent(), box);
      QCOMPARE(qt(feld)->parentWidget(), qt(box));
      QCOMPARE(q(text->Caption()), beschriftungen[i - 1]);
      QCOMPARE(QPoint(text->Left(), text->Top()), QPoint(8 + 185 * block, oben));
      QCOMPARE(text->Left(), label(p.ziffern[8 * block + 1])->Left());
      QCOMPARE(QPoint(feld->Left(), feld->Top()), QPoint(120 + 185 * block, oben));
      QCOMPARE(qt(feld)->geometry(), als_qrect(feld->BoundsRect()));
      QCOMPARE(feld->Width(), 45);
      QCOMPARE(feld->Height(), qt(feld)->fontMetrics().height() + 8);
      QVERIFY(innen.contains(als_qrect(feld->BoundsRect())));
      // Labels take the size of their text.
      QCOMPARE(QSize(text->Width(), text->Height()), text_groesse(text));
    }
  }
}

// A label is painted in its own font; the painter takes it as qt_schrift makes it.
void Fenster::schriften() {
  TLabel* ziffer = label(ip_ziffern[1]);
  const QFontInfo ziffer_schrift(qt_schrift(ziffer->Font()));
  QCOMPARE(q(ziffer->Font().Name), QString("Arial"));
  QVERIFY(ziffer->Font().Bold);
  QVERIFY2(ziffer_schrift.family() == "Arial" || ziffer_schrift.family() == "Liberation Sans",
           qPrintable(ziffer_schrift.family()));
  QVERIFY(ziffer_schrift.bold());
  QCOMPARE(ziffer_schrift.pixelSize(), 27);
  QCOMPARE(QSize(ziffer->Width(), ziffer->Height()), text_groesse(ziffer));

  TLabel* text = label(und_texte[8]);
  QCOMPARE(q(text->Font().Name), QString("Arial"));
  QVERIFY(!text->Font().Bold);
  QVERIFY(!QFontInfo(qt_schrift(text->Font())).bold());
  QCOMPARE(text->Font().Size, 8);
  QCOMPARE(qt_schrift(text->Font()).pointSize(), 8);

  TEdit* feld = edit(maske_felder[3]);
  QCOMPARE(q(feld->Font().Name), QString("MS Sans Serif"));
  QVERIFY(feld->Font().Bold);
  QCOMPARE(feld->Font().Size, 8);
  QCOMPARE(qt(feld)->font(), qt_schrift(feld->Font()));
  QVERIFY(QFontInfo(qt(feld)->font()).bold());
  QCOMPARE(qt(feld)->font().pointSize(), 8);

  // The window's font, and the faces that stand in for the named ones.
  QCOMPARE(q(f->form->Font().Name), QString("MS Sans Serif"));
  QCOMPARE(f->widget()->font(), qt_schrift(f->form->Font()));
  QCOMPARE(f->Button1->Font().Size, 8);
  QCOMPARE(qt(f->Button1)->font().pointSize(), 8);
  QCOMPARE(QFontInfo(f->widget()->font()).family(), QString("Liberation Sans"));
}

void Fenster::startanzeige_ist_alles_null() {
  anzeige_pruefen({0, 0, 0, 0}, {0, 0, 0, 0});
  QCOMPARE(ip_werte[1], 0);
  QVERIFY(ip_hex[1].empty() && ip_bin[4].empty());
}

void Fenster::fokus_beginnt_auf_der_leiste_und_tab_laeuft_im_kreis() {
  QVERIFY(f->aktiv());
  QCOMPARE(QApplication::focusWidget(), f->leiste());
  const QWidget* reihenfolge[] = {knopf(f->adressen, 0), knopf(f->bloecke, 0), qt(f->Button1),
                                  qt(f->Button2), f->leiste()};
  for (const QWidget* naechstes : reihenfolge) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), naechstes);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), qt(f->Button2));
}

void Fenster::tab_erreicht_nur_das_gewaehlte_element() {
  QVERIFY(f->aktiv());
  f->bloecke->SetItemIndex(2);
  f->leiste()->setFocus();
  QTest::keyClick(f->leiste(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), knopf(f->bloecke, 2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), qt(f->Button1));
}

void Fenster::felder_nehmen_keinen_fokus_und_keine_eingabe() {
  QVERIFY(f->aktiv());
  TEdit* feld = edit(ip_felder[1]);
  auto* zeile = qt<QLineEdit>(feld);
  QVERIFY(!feld->Enabled());
  QVERIFY(!zeile->isEnabled());
  klicken(zeile, QPoint(10, 10));
  QTest::keyClicks(QApplication::focusWidget(), "7");
  QCOMPARE(QApplication::focusWidget(), f->leiste());
  QCOMPARE(q(feld->Text()), QString("0"));
  QCOMPARE(zeile->text(), QString("0"));
  QVERIFY(!zeile->hasSelectedText());
}

// Each disabled field, on a screenshot of the window: white inside its frame, its digits in
// Windows' grey of disabled text (the darkest of their antialiased pixels).
void Fenster::felder_grau_auf_der_fensterfarbe() {
  const QImage bild = f->widget()->grab().toImage();
  for (const panel& p : panels) {
    for (int i = 1; i <= felder_je_panel; ++i) {
      const QLineEdit* zeile = qt<QLineEdit>(edit(p.felder[i]));
      const QRect innen(zeile->mapTo(f->widget(), QPoint(3, 3)), zeile->size() - QSize(6, 6));
      QCOMPARE(bild.pixelColor(innen.topRight()), QColor(Qt::white));
      QColor dunkelste(Qt::white);
      for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
          dunkelste =
              std::min(dunkelste, bild.pixelColor(x, y),
                       [](const QColor& a, const QColor& b) { return a.value() < b.value(); });
        }
      }
      QCOMPARE(dunkelste, QColor(0x6D, 0x6D, 0x6D));
    }
  }
}

// Neither the widgets nor the controls drawn by the boxes move when the window is resized.
void Fenster::groessenaenderung_verschiebt_nichts() {
  QList<QRect> vorher;
  const QList<QWidget*> alle = f->widget()->findChildren<QWidget*>();
  for (const QWidget* w : alle) {
    vorher << w->geometry();
  }
  std::vector<const TControl*> controls;
  alle_sammeln(f->form.get(), controls);
  QCOMPARE(controls.size(), std::size_t{10 + 3 * 80});
  std::vector<TRect> plaetze;
  for (const TControl* control : controls) {
    plaetze.push_back(control->BoundsRect());
  }
  for (const QSize groesse : {QSize(1200, 900), QSize(300, 200), QSize(769, 587)}) {
    f->widget()->resize(groesse);
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < alle.size(); ++i) {
      QCOMPARE(alle[i]->geometry(), vorher[i]);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      QCOMPARE(als_qrect(controls[i]->BoundsRect()), als_qrect(plaetze[i]));
    }
  }
  // No scroll bars appear: the only one is the input scroll bar.
  QCOMPARE(f->widget()->findChildren<QScrollBar*>().size(), 1);
}

// Each box presents its controls in the order they were made: 32 digits, 32 markers, 8
// captions, 8 fields, each where the control lies on the screen, so that the place tells a
// graphic control's interface apart.
void Fenster::bildschirmleser_finden_jedes_element_der_panels() {
  QVERIFY(QTest::qWaitForWindowExposed(f->widget()));
  for (const panel& p : panels) {
    TGroupBox* box = this->box(p.box);
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(qt(box));
    QVERIFY(schnittstelle);
    QCOMPARE(schnittstelle->role(), QAccessible::Grouping);
    QCOMPARE(schnittstelle->text(QAccessible::Name), q(box->Caption()));
    QCOMPARE(schnittstelle->childCount(), 80);
    std::vector<const TControl*> reihe;
    for (int i = 1; i <= 32; ++i) {
      reihe.push_back(label(p.ziffern[i]));
    }
    for (int i = 1; i <= 32; ++i) {
      reihe.push_back(shape(p.lampen[i]));
    }
    for (int i = 1; i <= 8; ++i) {
      reihe.push_back(label(p.texte[i]));
    }
    for (int i = 1; i <= 8; ++i) {
      reihe.push_back(edit(p.felder[i]));
    }
    for (int i = 0; i < 80; ++i) {
      const TControl* control = reihe[static_cast<std::size_t>(i)];
      QAccessibleInterface* kind = schnittstelle->child(i);
      const QString wo = QString("%1 child %2").arg(p.box).arg(i);
      QVERIFY2(kind && kind->isValid(), qPrintable(wo));
      if (const auto* fenster = dynamic_cast<const TWinControl*>(control)) {
        QCOMPARE(kind, QAccessible::queryAccessibleInterface(qt_widget(fenster)));
      }
      QCOMPARE(kind->parent(), schnittstelle);
      QCOMPARE(schnittstelle->indexOfChild(kind), i);
      QCOMPARE(kind->role(), i < 32 || (i >= 64 && i < 72) ? QAccessible::StaticText
                             : i < 64                      ? QAccessible::CheckBox
                                                           : QAccessible::EditableText);
      QCOMPARE(kind->rect(), auf_dem_schirm(control));
      QCOMPARE(schnittstelle->childAt(kind->rect().center().x(), kind->rect().center().y()), kind);
      QCOMPARE(kind->window(), f->widget()->windowHandle());
    }
  }
}

void Fenster::bildschirmleser_lesen_namen_und_werte() {
  const auto zugang = [](const TControl* control) {
    QAccessibleInterface* schnittstelle = zugang_von(control);
    return std::pair{schnittstelle->text(QAccessible::Name),
                     schnittstelle->text(QAccessible::Value)};
  };
  using paar = std::pair<QString, QString>;

  QCOMPARE(zugang(label(ip_ziffern[3])), paar("IP-Adresse, 1. Block, Bit 3", "0"));
  QCOMPARE(zugang(shape(maske_lampen[9])), paar("Subnetzmaske, 2. Block, Bit 1, Lampe", "0"));
  QCOMPARE(zugang(edit(maske_felder[6])), paar("Subnetzmaske, 2. Block hexadezimal", "0"));
  QCOMPARE(zugang(edit(und_felder[4])).first, "Ergebnis der logischen UND's, 4. Block dezimal");
  QCOMPARE(zugang(label(und_ziffern[32])).first, "Ergebnis der logischen UND's, 4. Block, Bit 8");
  // A caption label is named by its text.
  QCOMPARE(zugang(label(ip_texte[5])), paar("1. Block Hexadezimal:", "1. Block Hexadezimal:"));

  // 160 in block 1 of the IP address: bits 1 and 3 are set.
  f->ScrollBar1->SetPosition(160);
  QCOMPARE(zugang(label(ip_ziffern[3])).second, "1");
  QCOMPARE(zugang(label(ip_ziffern[2])).second, "0");
  QCOMPARE(zugang(shape(ip_lampen[1])).second, "1");
  QCOMPARE(zugang(edit(ip_felder[5])).second, "A0");
  const QAccessibleInterface* eins = zugang_von(shape(ip_lampen[1]));
  const QAccessibleInterface* null = zugang_von(shape(ip_lampen[2]));
  QCOMPARE(eins->role(), QAccessible::CheckBox);
  QVERIFY(eins->state().checked);
  QVERIFY(!null->state().checked);
  for (const QAccessibleInterface* lampe : {eins, null}) {
    QVERIFY(lampe->state().checkable && lampe->state().readOnly);
  }
  // The digit's text is its caption.
  QAccessibleTextInterface* ziffer_text = zugang_von(label(ip_ziffern[3]))->textInterface();
  QVERIFY(ziffer_text);
  QCOMPARE(ziffer_text->text(0, ziffer_text->characterCount()), QString("1"));
}

void Fenster::bildschirmleser_hoeren_an_der_leiste_die_wahl_und_die_adressen() {
  QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(f->leiste());
  const auto gehoert = [leiste] {
    return std::pair{leiste->text(QAccessible::Name), leiste->text(QAccessible::Description)};
  };
  using paar = std::pair<QString, QString>;
  QCOMPARE(leiste->role(), QAccessible::ScrollBar);
  QCOMPARE(gehoert(), paar("IP-Adresse, 1. Block",
                           "IP-Adresse 0.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"));

  f->ScrollBar1->SetPosition(192);
  waehlen(f->bloecke, 2);
  f->ScrollBar1->SetPosition(7);
  QCOMPARE(gehoert(), paar("IP-Adresse, 3. Block",
                           "IP-Adresse 192.0.7.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"));
  // Another address starts at its first block, whichever block was chosen.
  waehlen(f->adressen, 1);
  f->ScrollBar1->SetPosition(255);
  QCOMPARE(gehoert(), paar("Subnetzmaske, 1. Block",
                           "IP-Adresse 192.0.7.0, Subnetzmaske 255.0.0.0, Ergebnis 192.0.0.0"));
  QCOMPARE(leiste->valueInterface()->currentValue().toInt(), 255);
  QTest::mouseClick(qt(f->Button1), Qt::LeftButton);
  QCOMPARE(gehoert(), paar("Subnetzmaske, 1. Block",
                           "IP-Adresse 0.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0"));
}

QTEST_MAIN(Fenster)
#include "test_fenster.moc"
