#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QString>

#include "platform/Canvas.h"

class QPainter;

namespace platform {

// Paints through a QPainter on any paint device: a widget, an image or a printer. Coordinates are
// the device's pixels. Hatch brushes are drawn as lines spaced for the device's resolution, so a
// hatch on a 1200 dpi page reads as hatching (about a millimetre apart) and not as a grey tone.
class QPainterCanvas : public Canvas {
 public:
  explicit QPainterCanvas(QPainter& painter);

  void SetFont(const QString& name, int size, bool bold) override;
  void SetPen(int width, Colour colour) override;
  void SetBrush(BrushKind kind, Colour colour) override;

  void TextOut(int x, int y, const QString& text) override;
  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;

  void Rectangle(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;

 private:
  void FillAndOutline(const QPainterPath& path);

  QPainter& painter_;
  QFont font_;
  int penWidth_ = 1;
  Colour penColour_ = kBlack;
  BrushKind brushKind_ = BrushKind::Solid;
  Colour brushColour_ = kWhite;
  QPoint penPosition_;
};

}  // namespace platform
