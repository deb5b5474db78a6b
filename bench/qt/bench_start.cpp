// Start-up as a user feels it: from starting the process to the first painted frame of its
// window on a real X server, and the process's peak resident memory by then. The program and
// the baselines (an empty window, and the same with one label) start in turns; medians over
// the runs.
// Usage, inside tests/support/mit-xvfb.sh: bench_start PROGRAM BASELINE [RUNS]
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "x11.h"

namespace {

struct messung {
  double millisekunden = 0;
  double spitze_mib = 0;
};

// The peak resident set of a running process, from the kernel's own record.
double spitze_mib(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) {
    return 0;
  }
  for (const QByteArray& zeile : status.readAll().split('\n')) {
    if (zeile.startsWith("VmHWM:")) {
      return zeile.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
  }
  return 0;
}

std::optional<messung> starten(const QString& programm, const QStringList& argumente,
                               std::uint32_t hintergrund) {
  QProcess prozess;
  QElapsedTimer uhr;
  uhr.start();
  prozess.start(programm, argumente);
  if (!prozess.waitForStarted()) {
    return std::nullopt;
  }
  std::optional<messung> ergebnis;
  while (uhr.elapsed() < 20000 && !ergebnis) {
    if (const auto fenster = x11_fenster_von(prozess.processId())) {
      if (x11_pixel(*fenster, 3, 3) == hintergrund) {
        ergebnis = messung{uhr.nsecsElapsed() / 1e6, spitze_mib(prozess.processId())};
        x11_schliessen_lassen(*fenster);
      }
    }
    QThread::usleep(200);
  }
  if (!prozess.waitForFinished(10000)) {
    prozess.kill();
    prozess.waitForFinished();
  }
  return ergebnis;
}

double median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const std::size_t mitte = werte.size() / 2;
  return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_start PROGRAM BASELINE [RUNS]\n");
    return 2;
  }
  const int laeufe = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
  const std::uint32_t hintergrund = QPalette().color(QPalette::Window).rgb() & 0xFFFFFF;
  const QString programm = QString::fromLocal8Bit(argv[1]);
  const QString basis = QString::fromLocal8Bit(argv[2]);
  const struct {
    const char* name;
    QString pfad;
    QStringList argumente;
  } kandidaten[] = {{"subnetzmaske", programm, {}},
                    {"empty window", basis, {}},
                    {"empty window with one label", basis, {"--text"}}};
  constexpr int anzahl = 3;
  std::vector<double> zeit[anzahl], speicher[anzahl];
  for (int lauf = 0; lauf < laeufe; ++lauf) {
    for (int k = 0; k < anzahl; ++k) {
      const auto m = starten(kandidaten[k].pfad, kandidaten[k].argumente, hintergrund);
      if (!m) {
        std::fprintf(stderr, "%s showed no painted window\n", kandidaten[k].name);
        return 1;
      }
      zeit[k].push_back(m->millisekunden);
      speicher[k].push_back(m->spitze_mib);
    }
  }
  const double t = median(zeit[0]);
  const double s = median(speicher[0]);
  std::printf("\n%-30s %12s   %-28s %12s   %s\n", "measure (median)", "subnetzmaske", "baseline",
              "median", "ratio");
  for (int k = 1; k < anzahl; ++k) {
    std::printf("%-30s %9.1f ms   %-28s %9.1f ms   %.2f\n", "start to first painted frame", t,
                kandidaten[k].name, median(zeit[k]), t / median(zeit[k]));
  }
  for (int k = 1; k < anzahl; ++k) {
    std::printf("%-30s %8.1f MiB   %-28s %8.1f MiB   %+.1f MiB\n", "peak resident memory", s,
                kandidaten[k].name, median(speicher[k]), s - median(speicher[k]));
  }
  std::printf("(%d runs each, in turns)\n", laeufe);
  return 0;
}
