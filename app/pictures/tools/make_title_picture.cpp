// Build step: draws the splash's title picture once, as the program draws it at a device pixel
// ratio of 1, and writes its pixels (32-bit 0xffRRGGBB words, row after row, no header) to the
// file named by its argument, which the build compiles into the program's resources. The program
// then shows that picture at once instead of drawing it, and its fonts, at every start.
//
//   make_title_picture OUTPUT_FILE        (on the offscreen platform)
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "app/pictures/TitlePicture.h"
#include "platform/Fonts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_title_picture OUTPUT_FILE\n");
    return 2;
  }
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  platform::InstallFontSubstitutions();
  const QImage picture = TitlePicture(1.0).convertToFormat(QImage::Format_RGB32);
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) !=
          picture.sizeInBytes() ||
      !file.commit()) {
    std::fprintf(stderr, "make_title_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
