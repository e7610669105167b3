#include "app/controls/Shape.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRect>

TShape::TShape(QWidget* parent, const QColor& colour)
    : QWidget(parent), penColour_(colour), brushColour_(colour) {}

void TShape::SetPen(int width, const QColor& colour) {
  penWidth_ = width;
  penColour_ = colour;
  update();
}

void TShape::SetBrushColour(const QColor& colour) {
  brushColour_ = colour;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  // The rectangle's edge runs pen-width-div-2 inside the control; a width of 0 is drawn one
  // pixel wide on a rectangle one pixel smaller.
  const int pen = penWidth_ < 1 ? 1 : penWidth_;
  const int inset = penWidth_ / 2;
  const int side = width() - penWidth_ + (penWidth_ == 0 ? 0 : 1);
  const int sideH = height() - penWidth_ + (penWidth_ == 0 ? 0 : 1);
  const QRect edge(inset, inset, side, sideH);  // the edge line's centre, inclusive extent
  const int half = pen / 2;
  QPainter painter(this);
  painter.fillRect(edge.adjusted(-half, -half, pen - half - 1, pen - half - 1) & rect(),
                   penColour_);
  const QRect inner = edge.adjusted(pen - half, pen - half, -(pen - half), -(pen - half));
  if (inner.width() > 0 && inner.height() > 0)
    painter.fillRect(inner, brushColour_);
}
