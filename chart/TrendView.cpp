/*
 * Keeps only the visits and plans the trend anew at each paint, so a changed size, font or set of
 * points needs nothing but a repaint. paintEvent wraps the widget's painter in a canvas and leaves
 * the drawing to PaintOn, which works on other canvases too.
 */
#include "chart/TrendView.h"

#include <utility>

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QString>

#include "chart/TrendDrawing.h"
#include "common/Rounding.h"
#include "platform/QPainterCanvas.h"
#include "platform/Screen.h"

TrendView::TrendView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setAccessibleName(QString::fromUtf8("Evolução"));
}

void TrendView::SetPoints(std::vector<chart::TrendPoint> points) {
  points_ = std::move(points);
  update();
}

chart::TrendLengths TrendView::ScreenLengths() {
  return chart::TrendLengths{};
}

void TrendView::PaintOn(platform::Canvas& canvas) const {
  canvas.SetPen(1, kBevelShadow);
  canvas.SetBrush(platform::BrushKind::Solid, kWhite);
  canvas.Rectangle(0, 0, width(), height());
  // The font has to be on the canvas before PaintTrend, which measures and draws in it. QFont
  // reports a pixel size of -1 when it was set in points, which selects the second branch.
  const QFont labelFont = font();
  // A pixel height goes to the canvas as a negative size, a point size as it is.
  canvas.SetFont(labelFont.family(),
                 labelFont.pixelSize() > 0 ? -labelFont.pixelSize()
                                           : RoundHalfEvenToInt(labelFont.pointSizeF()),
                 false);
  chart::PaintTrend(canvas, points_, rect().adjusted(kPadding, kPadding, -kPadding, -kPadding),
                    ScreenLengths(), chart::ColourInk(platform::DisplayBitsPerPixel()));
}

QSize TrendView::sizeHint() const {
  return QSize(kMinimumWidth, kMinimumHeight);
}

void TrendView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::QPainterCanvas canvas(painter);
  PaintOn(canvas);
}
