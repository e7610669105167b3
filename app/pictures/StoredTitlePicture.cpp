#include "app/pictures/StoredTitlePicture.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

#include "app/pictures/StoredPixels.h"
#include "app/pictures/TitlePicture.h"

namespace {

// Written by app/pictures/tools/make_title_picture at build time.
constexpr const char* kStoredPicture = ":/pictures/title-picture.rgb32";
constexpr int kWidth = 619;
constexpr int kHeight = 592;
constexpr qsizetype kBytesPerLine = kWidth * 4;

}  // namespace

void PaintTitlePicture(QPainter& painter, const QPoint& topLeft, qreal devicePixelRatio) {
  if (devicePixelRatio == 1.0) {
    const app::StoredPixels pixels(QString::fromLatin1(kStoredPicture));
    if (pixels.Bytes().size() == kBytesPerLine * kHeight) {
      const QImage stored(reinterpret_cast<const uchar*>(pixels.Bytes().data()), kWidth, kHeight,
                          kBytesPerLine, QImage::Format_RGB32);
      painter.drawImage(topLeft, stored);
      return;
    }
  }
  painter.drawImage(topLeft, TitlePicture(devicePixelRatio));
}
