// Every benchmark of the program, each reported with its ratio to the baseline measured in the
// same run. The window benchmarks run on Qt's offscreen platform.
#include <QApplication>

#include "toolkit/qt/darstellung.h"
#include "verhaeltnis.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  darstellung_einrichten();
  return mit_verhaeltnissen(argc, argv,
                            {{"BM_panels_laden", "BM_baseline_direkt"},
                             {"BM_laden_steuerelemente", "BM_panels_laden"},
                             {"BM_laden_steuerelemente_zugang", "BM_laden_steuerelemente"},
                             {"BM_zugschritt", "BM_baseline_ein_label"},
                             {"BM_ziehen_0_bis_255", "BM_baseline_255_labels"}});
}
