// Build tool: writes the main icon as a PNG, the format Linux desktops take for their menus.
// Usage: symbol_als_png ICON.ico OUT.png
#include <QCoreApplication>
#include <QImage>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    return 2;
  }
  const QImage symbol(QString::fromLocal8Bit(argv[1]));
  return !symbol.isNull() && symbol.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
