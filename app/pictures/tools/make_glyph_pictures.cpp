// Build step: draws every toolbar glyph, in the order of app::Glyph, at each side given (in device
// pixels), as the program would draw it, and writes them to OUTPUT_FOLDER/glyphs-SIDE.argb32:
// the glyphs one after the other, each its premultiplied 32-bit ARGB words row after row, no
// header. The build compiles the files into the program's resources, so that at those sizes
// the program shows the glyphs without QtSvg.
//
//   make_glyph_pictures OUTPUT_FOLDER SIDE...        (on the offscreen platform)
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "app/pictures/GlyphDrawing.h"
#include "app/pictures/Glyphs.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_glyph_pictures OUTPUT_FOLDER SIDE...\n");
    return 2;
  }
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (int a = 2; a < argc; ++a) {
    const int side = std::atoi(argv[a]);
    const QString name = folder.filePath(QStringLiteral("glyphs-%1.argb32").arg(side));
    QSaveFile file(name);
    bool written = side > 0 && file.open(QIODevice::WriteOnly);
    for (int g = 0; written && g < app::kGlyphCount; ++g) {
      const QImage glyph = DrawGlyphArt(app::GlyphSvg(static_cast<app::Glyph>(g)), side);
      written = file.write(reinterpret_cast<const char*>(glyph.constBits()), glyph.sizeInBytes()) ==
                glyph.sizeInBytes();
    }
    if (!written || !file.commit()) {
      std::fprintf(stderr, "make_glyph_pictures: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
