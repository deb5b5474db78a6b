// Build tool: writes the main icon as a PNG, the format Linux desktops take for their menus,
// and as XPM source code that the program compiles in. An image compiled in as XPM becomes a
// QImage without Qt's image readers, whose plugin search cost the window 5 ms of its start.
// Usage: symbol_umwandeln ICON.ico OUT.png OUT.xpm
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace {

// Qt writes XPM as C, with a placeholder name and without const; the program's compiler takes
// only ISO C++, so the declaration is replaced.
bool als_xpm_schreiben(const QImage& symbol, const QString& pfad) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  if (!symbol.save(&puffer, "XPM")) {
    return false;
  }
  QByteArray text = puffer.data();
  const QByteArray erzeugt = "static char *dummy[]={";
  const qsizetype stelle = text.indexOf(erzeugt);
  if (stelle < 0) {
    return false;
  }
  text.replace(stelle, erzeugt.size(), "static const char* const hauptsymbol_xpm[] = {");
  QFile datei(pfad);
  return datei.open(QIODevice::WriteOnly) && datei.write(text) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    return 2;
  }
  const QImage symbol(QString::fromLocal8Bit(argv[1]));
  const bool fertig = !symbol.isNull() && symbol.save(QString::fromLocal8Bit(argv[2])) &&
                      als_xpm_schreiben(symbol, QString::fromLocal8Bit(argv[3]));
  return fertig ? 0 : 1;
}
