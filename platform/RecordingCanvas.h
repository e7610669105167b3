#pragma once

#include <QString>
#include <QStringList>

#include "platform/Canvas.h"

namespace platform {

// Records every drawing call as one line of text and measures every text with one settable
// extent. The lines:
//   font <name>;<size>;<bold|regular>
//   pen <width> #rrggbb
//   brush <solid|clear|horizontal|cross|diagcross|bdiagonal|fdiagonal|vertical> #rrggbb
//   text <x> <y> <the text, to the end of the line>
//   rect <left> <top> <right> <bottom>
//   moveto <x> <y>
//   lineto <x> <y>
//   pie <left> <top> <right> <bottom> <x1> <y1> <x2> <y2>
// Measuring (TextWidth, TextHeight) records nothing. A printer built on this canvas adds its own
// lines (begindoc, newpage, enddoc) through AppendOp.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas() = default;

  // Every text measures width x height; 0 x 0 until set.
  void SetTextExtent(int width, int height);

  const QStringList& Ops() const { return ops_; }
  // The lines joined with "\n", each followed by one.
  QString OpsText() const;
  void ClearOps() { ops_.clear(); }
  void AppendOp(const QString& line) { ops_.append(line); }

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
  QStringList ops_;
  int textWidth_ = 0;
  int textHeight_ = 0;
};

}  // namespace platform
