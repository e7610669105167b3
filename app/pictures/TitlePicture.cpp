#include "app/pictures/TitlePicture.h"

#include <array>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "common/Sectors.h"
#include "odontorisco/Version.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

using platform::kSansFace;
using platform::kSerifFace;
using platform::PixelFont;

namespace {

// The drawn pie's share of each sector, in the chart's order: chance, circumstances,
// susceptibility, bacteria, diet.
constexpr std::array<double, kSectorCount> kShares = {52.0, 9.0, 12.0, 14.0, 13.0};

}  // namespace

void DrawStylisedPie(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double shift = box.width() * 0.06;
  const QRectF pie = box.adjusted(shift, shift, -shift, -shift);
  // Sweep in degrees, counterclockwise from three o'clock, the first sector centred on it.
  double start = -kShares[0] * 3.6 / 2;
  QPainterPath outline;
  for (std::size_t i = 0; i < kChartOrder.size(); ++i) {
    const double span = kShares[i] * 3.6;
    QRectF where = pie;
    if (i == 0)
      where.translate(shift, 0);  // the chance sector set off outward, to the right
    QPainterPath path;
    path.moveTo(where.center());
    path.arcTo(where, start, span);
    path.closeSubpath();
    // A soft shadow under the sector, then the sector in its colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawPath(path.translated(shift * 0.35, shift * 0.35));
    painter.setBrush(platform::ToQColor(FactsOf(kChartOrder[i]).colour));
    painter.setPen(QPen(QColor(40, 40, 40), std::max(1.0, box.width() / 150)));
    painter.drawPath(path);
    outline.addPath(path);
    start += span;
  }
  // A light from the upper left, fading out before the middle.
  QRadialGradient light(pie.topLeft() + QPointF(pie.width() * 0.38, pie.height() * 0.3),
                        pie.width() * 0.22);
  light.setColorAt(0, QColor(255, 255, 255, 110));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawPath(outline);
  painter.restore();
}

// An image of the given size in picture pixels, with as many device pixels per picture pixel as
// the display has (and that ratio set), so that the picture is drawn sharp rather than stretched.
// Drawn in the painter's native 32-bit format.
QImage PictureImage(const QSize& logical, qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage TitlePicture(qreal devicePixelRatio) {
  constexpr int kWidth = 619;
  constexpr int kHeight = 592;
  QImage image = PictureImage(QSize(kWidth, kHeight), devicePixelRatio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0, QColor(255, 255, 244));
  ground.setColorAt(1, QColor(214, 232, 246));
  painter.fillRect(QRect(0, 0, kWidth, kHeight), ground);

  painter.setPen(QPen(platform::ToQColor(FactsOf(Sector::Chance).colour), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(12.5, 12.5, kWidth - 25 - 1, kHeight - 25 - 4));

  DrawStylisedPie(painter, QRectF(150, 52, 320, 320));

  painter.setPen(QColor(30, 60, 30));
  painter.setFont(PixelFont(kSerifFace, 64, true));
  painter.drawText(QRect(0, 382, 614, 76), Qt::AlignCenter, QStringLiteral("Odontorisco"));

  painter.setPen(QColor(40, 40, 90));
  painter.setFont(PixelFont(kSerifFace, 22, false));
  painter.drawText(QRect(0, 458, 614, 30), Qt::AlignCenter,
                   QStringLiteral("Avaliação do Risco de Cárie"));
  painter.setFont(PixelFont(kSansFace, 16, true));
  painter.drawText(QRect(0, 496, 614, 24), Qt::AlignCenter,
                   QStringLiteral("Edição brasileira · versão " ODONTORISCO_DISPLAY_VERSION));
  painter.setPen(QColor(70, 70, 70));
  painter.setFont(PixelFont(kSansFace, 15, false));
  painter.drawText(QRect(0, 530, 614, 22), Qt::AlignCenter, QStringLiteral("equipe Odontorisco"));
  painter.end();
  // Drawn in the painter's native 32-bit format (far quicker), kept as a 24-bit picture.
  return image.convertToFormat(QImage::Format_RGB888);
}

QImage EmblemPicture(qreal devicePixelRatio) {
  QImage image = PictureImage(QSize(89, 75), devicePixelRatio);
  image.fill(QColor(255, 255, 244));
  QPainter painter(&image);
  DrawStylisedPie(painter, QRectF(10, 3, 69, 69));
  painter.end();
  return image;
}
