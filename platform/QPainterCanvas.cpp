#include "platform/QPainterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <QColor>
#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include "platform/HatchPattern.h"

namespace platform {
namespace {

// The drawn outline of a box whose right and bottom are exclusive: a one-pixel pen centred on
// this rectangle covers the pixels from left to right - 1 and from top to bottom - 1.
QRectF OutlineRect(int left, int top, int right, int bottom) {
  return QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
}

// The angle QPainterPath::arcTo expects for the ray from the ellipse's centre through (dx, dy)
// (y pointing down): measured in degrees on the unit circle before it is stretched to the
// radii, so that the stretched point lies on the ray.
double ArcAngleDegrees(double dx, double dy, double rx, double ry) {
  return std::atan2(-dy / ry, dx / rx) * 180 / std::numbers::pi;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter), font_(painter.font()) {}

void QPainterCanvas::SetFont(const QString& name, int size, bool bold) {
  font_ = QFont(name);
  if (size > 0)
    font_.setPointSize(size);
  else if (size < 0)
    font_.setPixelSize(-size);
  font_.setBold(bold);
}

void QPainterCanvas::SetPen(int width, Colour colour) {
  penWidth_ = width;
  penColour_ = colour;
}

void QPainterCanvas::SetBrush(BrushKind kind, Colour colour) {
  brushKind_ = kind;
  brushColour_ = colour;
}

void QPainterCanvas::TextOut(int x, int y, const QString& text) {
  painter_.save();
  painter_.setFont(font_);
  painter_.setPen(ToQColor(kBlack));
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPointF(x, y + painter_.fontMetrics().ascent()), text);
  painter_.restore();
}

int QPainterCanvas::TextWidth(const QString& text) {
  painter_.setFont(font_);
  return painter_.fontMetrics().horizontalAdvance(text);
}

int QPainterCanvas::TextHeight(const QString&) {
  painter_.setFont(font_);
  return painter_.fontMetrics().height();
}

void QPainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (right - left < 1 || bottom - top < 1)
    return;
  QPainterPath path;
  path.addRect(OutlineRect(left, top, right, bottom));
  FillAndOutline(path);
}

void QPainterCanvas::MoveTo(int x, int y) {
  penPosition_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.save();
  painter_.setPen(QPen(ToQColor(penColour_), penWidth_));
  painter_.drawLine(penPosition_, to);
  painter_.restore();
  penPosition_ = to;
}

void QPainterCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  if (right - left < 1 || bottom - top < 1)
    return;
  const QRectF rect = OutlineRect(left, top, right, bottom);
  const QPointF centre = rect.center();
  QPainterPath path;

  // Both points on one ray from the centre: the whole ellipse. Doubled coordinates keep the test
  // exact for a centre that falls between pixels.
  const std::int64_t ux = 2LL * x1 - left - right;
  const std::int64_t uy = 2LL * y1 - top - bottom;
  const std::int64_t vx = 2LL * x2 - left - right;
  const std::int64_t vy = 2LL * y2 - top - bottom;
  const bool oneRay = ux * vy - uy * vx == 0 && ux * vx + uy * vy >= 0;
  if (oneRay) {
    path.addEllipse(rect);
  } else {
    const double rx = std::max(rect.width() / 2, 0.5);
    const double ry = std::max(rect.height() / 2, 0.5);
    const double start = ArcAngleDegrees(x1 - centre.x(), y1 - centre.y(), rx, ry);
    const double end = ArcAngleDegrees(x2 - centre.x(), y2 - centre.y(), rx, ry);
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0)
      sweep += 360;
    path.moveTo(centre);
    path.arcTo(rect, start, sweep);
    path.closeSubpath();
  }
  FillAndOutline(path);
}

void QPainterCanvas::FillAndOutline(const QPainterPath& path) {
  painter_.save();
  const QColor brushColour = ToQColor(brushColour_);
  if (brushKind_ == BrushKind::Solid) {
    painter_.fillPath(path, brushColour);
  } else if (brushKind_ != BrushKind::Clear) {
    const QPaintDevice* device = painter_.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    painter_.save();
    painter_.setClipPath(path, Qt::IntersectClip);
    painter_.setPen(QPen(brushColour, HatchLineWidth(dpi), Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : HatchLines(brushKind_, path.boundingRect(), HatchSpacing(dpi)))
      painter_.drawLine(line);
    painter_.restore();
  }
  painter_.strokePath(path, QPen(ToQColor(penColour_), penWidth_));
  painter_.restore();
}

}  // namespace platform
