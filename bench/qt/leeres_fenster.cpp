// The baselines for start-up time and memory: an empty window of the same size, built with
// the same flags and started the same way; with `--text`, the same window with one label,
// which makes Qt load its font database as any window with text must.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget fenster;
  fenster.resize(769, 587);
  fenster.setWindowTitle("Form1");
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* text = new QLabel("Ausgabeseite", &fenster);
    text->move(8, 8);
  }
  fenster.show();
  return QApplication::exec();
}
