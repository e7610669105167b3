#include "app/controls/Panel.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>

#include "common/Colour.h"
#include "platform/Canvas.h"

namespace {

// The two edge colours of a bevel: light on the lit side, dark on the shaded side.
const QColor kLightEdge = platform::ToQColor(kBevelLight);
const QColor kDarkEdge = platform::ToQColor(kBevelShadow);

void DrawEdges(QPainter& painter, const QRect& r, const QColor& topLeft,
               const QColor& bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(r.left(), r.top(), r.right(), r.top());
  painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
  painter.setPen(bottomRight);
  painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

TPanel::TPanel(QWidget* parent, Bevel bevel) : QWidget(parent), bevel_(bevel) {
  setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  if (bevel_ == Bevel::None)
    return;
  QPainter painter(this);
  const bool raised = bevel_ == Bevel::Raised;
  DrawEdges(painter, rect(), raised ? kLightEdge : kDarkEdge, raised ? kDarkEdge : kLightEdge);
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  DrawEdges(painter, outer, kDarkEdge, kLightEdge);
  DrawEdges(painter, outer.adjusted(1, 1, -1, -1), kLightEdge, kDarkEdge);
}
