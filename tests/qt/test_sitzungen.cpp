// Long random sessions of user actions on the real window, each action predicted by a model of
// the program written from the lesson's rules alone. After every action the model and the
// window must agree on the eight values, the scroll bar, both choices, the keyboard focus and
// all 240 display elements.
//
// SUBNETZMASKE_SEED replays a session; SUBNETZMASKE_AKTIONEN sets its length.
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "fenster.h"
#include "toolkit/qt/darstellung.h"

namespace {

// What the program should be doing, in plain terms.
struct modell {
  enum fokus_t { leiste, adressen, bloecke, reset, schliessen };

  std::array<std::array<int, 4>, 2> werte{};  // [0] IP address, [1] mask; blocks 1..4 at 0..3
  int position = 0;
  int adresse = 0;
  int block = 0;
  fokus_t fokus = leiste;

  void leiste_auf(int neu) {
    neu = std::clamp(neu, 0, 255);
    if (neu != position) {
      position = neu;
      werte[adresse][block] = neu;
    }
  }
  void block_waehlen(int neu) {
    block = neu;
    position = werte[adresse][block];
  }
  void adresse_waehlen(int neu) {
    if (neu != adresse) {
      adresse = neu;
      block = 0;
      position = werte[adresse][0];
    }
  }
  void zuruecksetzen() {
    werte = {};
    position = 0;
  }
  void tab(int richtung) { fokus = static_cast<fokus_t>((fokus + richtung + 5) % 5); }
};

constexpr std::array<Qt::Key, 8> leisten_tasten = {Qt::Key_Left,  Qt::Key_Up,   Qt::Key_PageUp,
                                                   Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown,
                                                   Qt::Key_Home,  Qt::Key_End};

}  // namespace

class Sitzungen : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { darstellung_einrichten(); }
  void zufaellige_sitzung_folgt_dem_modell();

 private:
  QString handeln();
  QString taste();
  QString leiste_klicken();
  QString ziehen();
  QString waehlen_mit_maus();
  QString unterschied() const;
  QWidget* fokus_soll() const;

  std::optional<fenster> f;
  modell m;
  QRandomGenerator zufall;
};

QString Sitzungen::handeln() {
  switch (zufall.bounded(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return taste();
    case 4:
    case 5:
      return leiste_klicken();
    case 6:
      return ziehen();
    case 7:
    case 8:
      return waehlen_mit_maus();
    default:
      klicken(qt(f->Button1), qt(f->Button1)->rect().center());
      m.fokus = modell::reset;
      m.zuruecksetzen();
      return "click Reset";
  }
}

// A key to whatever has the focus, chosen from the keys that make sense there.
QString Sitzungen::taste() {
  QWidget* ziel = QApplication::focusWidget();
  if (zufall.bounded(4) == 0) {
    const bool vor = zufall.bounded(2) == 0;
    QTest::keyClick(ziel, vor ? Qt::Key_Tab : Qt::Key_Backtab);
    m.tab(vor ? 1 : -1);
    return vor ? "Tab" : "Backtab";
  }
  switch (m.fokus) {
    case modell::leiste: {
      const Qt::Key k = leisten_tasten[zufall.bounded(static_cast<int>(leisten_tasten.size()))];
      QTest::keyClick(ziel, k);
      if (k == Qt::Key_Home) {
        m.leiste_auf(0);
      } else if (k == Qt::Key_End) {
        m.leiste_auf(255);
      } else {
        const bool runter = k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_PageUp;
        m.leiste_auf(m.position + (runter ? -1 : 1));
      }
      return QString("scroll bar key %1").arg(k, 0, 16);
    }
    case modell::adressen:
    case modell::bloecke: {
      const bool runter = zufall.bounded(2) == 0;
      QTest::keyClick(ziel, runter ? Qt::Key_Down : Qt::Key_Up);
      const int schritt = runter ? 1 : -1;
      if (m.fokus == modell::adressen) {
        m.adresse_waehlen((m.adresse + schritt + 2) % 2);
      } else {
        m.block_waehlen((m.block + schritt + 4) % 4);
      }
      return runter ? "radio Down" : "radio Up";
    }
    case modell::reset:
      QTest::keyClick(ziel, Qt::Key_Space);
      m.zuruecksetzen();
      return "Space on Reset";
    case modell::schliessen:
      QTest::keyClick(ziel, Qt::Key_Tab);
      m.tab(1);
      return "Tab from schliessen";
  }
  return {};
}

QString Sitzungen::leiste_klicken() {
  const struct {
    QStyle::SubControl teil;
    int schritt;
  } teile[] = {{QStyle::SC_ScrollBarSubLine, -1},
               {QStyle::SC_ScrollBarAddLine, 1},
               {QStyle::SC_ScrollBarSubPage, -1},
               {QStyle::SC_ScrollBarAddPage, 1}};
  const auto& wahl = teile[zufall.bounded(4)];
  const QRect rechteck = teil_rechteck(f->leiste(), wahl.teil);
  if (rechteck.width() < 3) {
    return "no trough on that side";
  }
  const int knopf = zufall.bounded(6);  // mostly left, sometimes middle or right
  const Qt::MouseButton taste =
      knopf == 0 ? Qt::MiddleButton : (knopf == 1 ? Qt::RightButton : Qt::LeftButton);
  QTest::mouseClick(f->leiste(), taste, {}, rechteck.center());
  m.fokus = modell::leiste;
  if (taste == Qt::LeftButton) {
    m.leiste_auf(m.position + wahl.schritt);
  }
  return QString("click %1 on scroll bar part %2").arg(taste).arg(wahl.teil);
}

// Drags the thumb to a random value, in a few moves, and lets go.
QString Sitzungen::ziehen() {
  QScrollBar* leiste = f->leiste();
  const int ziel = zufall.bounded(256);
  const QRect rinne = teil_rechteck(leiste, QStyle::SC_ScrollBarGroove);
  const QRect daumen = teil_rechteck(leiste, QStyle::SC_ScrollBarSlider);
  const int spanne = rinne.width() - daumen.width();
  const auto pixel = [&](int wert) {
    return QStyle::sliderPositionFromValue(0, 255, wert, spanne);
  };
  const QPoint start = daumen.center();
  const QPoint ende = start + QPoint(pixel(ziel) - pixel(m.position), 0);
  QTest::mousePress(leiste, Qt::LeftButton, {}, start);
  for (int schritt = 1; schritt <= 3; ++schritt) {
    const QPoint wo = start + (ende - start) * schritt / 3;
    QMouseEvent bewegung(QEvent::MouseMove, wo, leiste->mapToGlobal(wo), Qt::NoButton,
                         Qt::LeftButton, {});
    QApplication::sendEvent(leiste, &bewegung);
  }
  QTest::mouseRelease(leiste, Qt::LeftButton, {}, ende);
  m.fokus = modell::leiste;
  m.leiste_auf(ziel);
  return QString("drag to %1").arg(ziel);
}

QString Sitzungen::waehlen_mit_maus() {
  if (zufall.bounded(2) == 0) {
    const int neu = zufall.bounded(2);
    waehlen(f->adressen, neu);
    m.fokus = modell::adressen;
    m.adresse_waehlen(neu);
    return QString("click address %1").arg(neu);
  }
  const int neu = zufall.bounded(4);
  waehlen(f->bloecke, neu);
  m.fokus = modell::bloecke;
  m.block_waehlen(neu);
  return QString("click block %1").arg(neu);
}

QWidget* Sitzungen::fokus_soll() const {
  switch (m.fokus) {
    case modell::leiste:
      return f->leiste();
    case modell::adressen:
      return knopf(f->adressen, m.adresse);
    case modell::bloecke:
      return knopf(f->bloecke, m.block);
    case modell::reset:
      return qt(f->Button1);
    case modell::schliessen:
      return qt(f->Button2);
  }
  return nullptr;
}

QString Sitzungen::unterschied() const {
  for (int b = 1; b <= 4; ++b) {
    if (ip_werte[b] != m.werte[0][b - 1] || maske_werte[b] != m.werte[1][b - 1]) {
      return QString("values of block %1: %2/%3, model %4/%5")
          .arg(b)
          .arg(ip_werte[b])
          .arg(maske_werte[b])
          .arg(m.werte[0][b - 1])
          .arg(m.werte[1][b - 1]);
    }
  }
  if (f->ScrollBar1->Position() != m.position) {
    return QString("position %1, model %2").arg(f->ScrollBar1->Position()).arg(m.position);
  }
  if (f->adressen->ItemIndex() != m.adresse || f->bloecke->ItemIndex() != m.block) {
    return QString("choices %1/%2, model %3/%4")
        .arg(f->adressen->ItemIndex())
        .arg(f->bloecke->ItemIndex())
        .arg(m.adresse)
        .arg(m.block);
  }
  if (QApplication::focusWidget() != fokus_soll()) {
    return QString("focus on %1, model %2")
        .arg(QApplication::focusWidget()->objectName())
        .arg(m.fokus);
  }
  return anzeige_abweichung({m.werte[0][0], m.werte[0][1], m.werte[0][2], m.werte[0][3]},
                            {m.werte[1][0], m.werte[1][1], m.werte[1][2], m.werte[1][3]});
}

void Sitzungen::zufaellige_sitzung_folgt_dem_modell() {
  const quint32 seed = qEnvironmentVariableIsSet("SUBNETZMASKE_SEED")
                           ? qEnvironmentVariable("SUBNETZMASKE_SEED").toUInt()
                           : QRandomGenerator::global()->generate();
  const int aktionen = qEnvironmentVariableIntValue("SUBNETZMASKE_AKTIONEN") > 0
                           ? qEnvironmentVariableIntValue("SUBNETZMASKE_AKTIONEN")
                           : 100'000;
  zufall.seed(seed);
  f.emplace();
  QVERIFY(f->aktiv());
  QCOMPARE(QApplication::focusWidget(), f->leiste());

  std::deque<QString> zuletzt;
  for (int i = 1; i <= aktionen; ++i) {
    zuletzt.push_back(handeln());
    if (zuletzt.size() > 8) {
      zuletzt.pop_front();
    }
    if (const QString fehler = unterschied(); !fehler.isEmpty()) {
      QStringList verlauf(zuletzt.begin(), zuletzt.end());
      QFAIL(qPrintable(QString("SUBNETZMASKE_SEED=%1, action %2: %3\nlast actions: %4")
                           .arg(seed)
                           .arg(i)
                           .arg(fehler)
                           .arg(verlauf.join("; "))));
    }
  }
  qInfo("%d actions agreed with the model (SUBNETZMASKE_SEED=%u)", aktionen, seed);
}

QTEST_MAIN(Sitzungen)
#include "test_sitzungen.moc"
