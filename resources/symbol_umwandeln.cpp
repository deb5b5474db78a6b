// Build tool: writes the main icon as PNGs, the format Linux desktops take for their menus and
// docks, and as XPM source code that the program compiles in. An image compiled in as XPM
// becomes a QImage without Qt's image readers, whose plugin search cost the window 5 ms of its
// start.
// Usage: symbol_umwandeln ICON.ico OUT.xpm PNG_FOLDER SIZE...
// writes PNG_FOLDER/SIZExSIZE/apps/subnetzmaske.png for each size, as hicolor lays them out.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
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

// The picture is pixel art: every pixel of a larger icon takes the colour of one pixel of the
// original, never a blend, so edges stay sharp.
bool als_png_schreiben(const QImage& symbol, const QString& ordner, int groesse) {
  const QString unterordner = QStringLiteral("%1/%2x%2/apps").arg(ordner).arg(groesse);
  const QImage bild =
      symbol.scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return QDir().mkpath(unterordner) && bild.save(unterordner + QStringLiteral("/subnetzmaske.png"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 5) {
    return 2;
  }
  const QImage symbol(QString::fromLocal8Bit(argv[1]));
  if (symbol.isNull() || !als_xpm_schreiben(symbol, QString::fromLocal8Bit(argv[2]))) {
    return 1;
  }
  for (int i = 4; i < argc; ++i) {
    const int groesse = QByteArray(argv[i]).toInt();
    if (groesse <= 0 || !als_png_schreiben(symbol, QString::fromLocal8Bit(argv[3]), groesse)) {
      return 1;
    }
  }
  return 0;
}
