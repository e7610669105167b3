#pragma once

#include <cstdint>

#include <QColor>
#include <QString>

// The drawing surface the chart and the printed documents draw on, in device pixels. One
// realisation paints through QPainter on any paint device (widget, image, printer); another
// records every call as a line of text for tests.
namespace platform {

// A colour in the toolkit encoding: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour RgbColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}
QColor ToQColor(Colour colour);
// "#rrggbb", lower case.
QString ColourName(Colour colour);

inline constexpr Colour kBlack = RgbColour(0, 0, 0);
inline constexpr Colour kWhite = RgbColour(255, 255, 255);

enum class BrushKind { Solid, Clear, Horizontal, Cross, DiagCross, BDiagonal, FDiagonal, Vertical };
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
