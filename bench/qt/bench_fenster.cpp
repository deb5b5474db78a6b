// The refresh on the window's real controls, and what a drag costs once the window repaints,
// under Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "eingaben.h"
#include "leiste.h"
#include "toolkit/qt/fenster.h"
#include "unit1.h"

namespace {

std::unique_ptr<TForm1> neues_fenster(bool zeigen) {
  maske_werte = {};
  TForm1* form = nullptr;
  auto fenster = TForm::Create(form);
  if (zeigen) {
    fenster->Show();
    QApplication::processEvents();
  }
  return fenster;
}

// Hidden, so nothing is painted: the cost of the refresh on the real controls alone.
void laden_auf_steuerelementen(benchmark::State& state, bool zugang) {
  const auto fenster = neues_fenster(false);
  QAccessible::setActive(zugang);
  std::int32_t schritt = 0;
  for (auto _ : state) {
    naechste_werte(++schritt);
    fenster->laden();
  }
  QAccessible::setActive(false);
}

void BM_laden_steuerelemente(benchmark::State& state) {
  laden_auf_steuerelementen(state, false);
}
BENCHMARK(BM_laden_steuerelemente);

// The same with a screen reader listening: every changed digit and marker announces itself.
void BM_laden_steuerelemente_zugang(benchmark::State& state) {
  laden_auf_steuerelementen(state, true);
}
BENCHMARK(BM_laden_steuerelemente_zugang);

// One step of a drag as the user sees it: the position moves by one, the panels are refreshed,
// and every changed control is repainted and flushed.
void BM_zugschritt(benchmark::State& state) {
  const auto fenster = neues_fenster(true);
  TScrollBar* leiste = fenster->ScrollBar1;
  int schritt = 0;
  for (auto _ : state) {
    ++schritt;
    leiste->SetPosition(schritt % 512 < 256 ? schritt % 256 : 255 - schritt % 256);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_zugschritt)->Unit(benchmark::kMicrosecond);

// The baselines' window: as large as ours, with one label.
struct ein_label_fenster {
  QWidget fenster;
  QLabel label{&fenster};

  ein_label_fenster() {
    fenster.resize(769, 587);
    label.setGeometry(8, 8, 100, 32);
    fenster.show();
    QApplication::processEvents();
  }
  void zeigen(int wert) {
    label.setText(QString::number(wert));
    QApplication::processEvents();
  }
};

// Baseline: a window whose one label changes and is repainted.
void BM_baseline_ein_label(benchmark::State& state) {
  ein_label_fenster basis;
  int schritt = 0;
  for (auto _ : state) {
    basis.zeigen(++schritt % 256);
  }
}
BENCHMARK(BM_baseline_ein_label)->Unit(benchmark::kMicrosecond);

void ziehen(QScrollBar* leiste, int von, int bis) {
  QPoint wo = teil_rechteck(leiste, QStyle::SC_ScrollBarSlider).center();
  const auto senden = [&](QEvent::Type art, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
    QMouseEvent ereignis(art, wo, leiste->mapToGlobal(wo), knopf, knoepfe, {});
    QApplication::sendEvent(leiste, &ereignis);
    QApplication::processEvents();
  };
  senden(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  const int richtung = bis > von ? 1 : -1;
  while (leiste->value() != bis) {
    wo.rx() += richtung;
    senden(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  }
  senden(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

// A whole drag from 0 to 255 (and back on the next iteration), one pixel at a time.
void BM_ziehen_0_bis_255(benchmark::State& state) {
  const auto fenster = neues_fenster(true);
  auto* leiste = static_cast<QScrollBar*>(qt_widget(fenster->ScrollBar1));
  for (auto _ : state) {
    const bool hin = leiste->value() == 0;
    ziehen(leiste, hin ? 0 : 255, hin ? 255 : 0);
  }
}
BENCHMARK(BM_ziehen_0_bis_255)->Unit(benchmark::kMillisecond);

// Baseline: the one-label window repainted 255 times.
void BM_baseline_255_labels(benchmark::State& state) {
  ein_label_fenster basis;
  for (auto _ : state) {
    for (int wert = 1; wert <= 255; ++wert) {
      basis.zeigen(wert);
    }
  }
}
BENCHMARK(BM_baseline_255_labels)->Unit(benchmark::kMillisecond);

}  // namespace
