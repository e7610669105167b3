#include "app/pictures/GlyphDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

QImage DrawGlyphArt(const QByteArray& svg, int pixels) {
  QSvgRenderer renderer(svg);
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}
