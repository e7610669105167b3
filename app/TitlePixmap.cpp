/*
 * Supplies the title picture from stored pixels when they fit the display, and otherwise has
 * TitlePicture draw it.
 */
#include "app/TitlePixmap.h"

#include <QByteArray>
#include <QImage>
#include <QResource>

#include "app/TitlePicture.h"

namespace {

// Written by app/tools/make_title_picture at build time.
constexpr const char* kBakedPicture = ":/pictures/title-picture.rgb32";
constexpr int kWidth = 619;
constexpr int kHeight = 592;
constexpr qsizetype kBytesPerLine = kWidth * 4;

}  // namespace

QPixmap TitlePixmap(qreal devicePixelRatio) {
  if (devicePixelRatio == 1.0) {
    const QByteArray pixels = QResource(QString::fromLatin1(kBakedPicture)).uncompressedData();
    // A missing resource yields no bytes and fails this test, as does a picture of another size:
    // 619 * 4 * 592 = 1465792 bytes are required, and QImage would read past a shorter buffer.
    if (pixels.size() == kBytesPerLine * kHeight) {
      const QImage baked(reinterpret_cast<const uchar*>(pixels.constData()), kWidth, kHeight,
                         kBytesPerLine, QImage::Format_RGB32);
      return QPixmap::fromImage(baked.copy());  // the copy owns its pixels
    }
  }
  return QPixmap::fromImage(TitlePicture(devicePixelRatio));
}
