#pragma once

#include <QColor>
#include <QString>

#include "common/Colour.h"

// The drawing surface the chart and the printed documents draw on, in device pixels. One
// realisation paints through QPainter on any paint device (widget, image, printer); another
// records every call as a line of text for tests.
namespace platform {

using ::BrushKind;
using ::Colour;
using ::kBlack;
using ::kWhite;
using ::RgbColour;

QColor ToQColor(Colour colour);
// "#rrggbb", lower case.
QString ColourName(Colour colour);

// The brush kind's name in the recorded text form ("solid", "diagcross", ...).
QString BrushKindName(BrushKind kind);

class Canvas {
 public:
  virtual ~Canvas() = default;

  // size > 0 is in points; size < 0 is the character height in pixels (without leading).
  virtual void SetFont(const QString& name, int size, bool bold) = 0;
  virtual void SetPen(int width, Colour colour) = 0;
  virtual void SetBrush(BrushKind kind, Colour colour) = 0;

  // Black text on a transparent background, its top-left corner at (x, y).
  virtual void TextOut(int x, int y, const QString& text) = 0;
  virtual int TextWidth(const QString& text) = 0;
  virtual int TextHeight(const QString& text) = 0;

  // Filled with the brush and outlined with the pen; right and bottom are exclusive.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;

  // The sector of the ellipse inscribed in the box (right and bottom exclusive), swept
  // counterclockwise from the ray through (x1, y1) to the ray through (x2, y2); the whole ellipse
  // when both points lie on one ray. Filled with the brush, outlined with the pen.
  virtual void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
};

}  // namespace platform
