#include "platform/RecordingCanvas.h"

#include <QLatin1Char>

namespace platform {

void RecordingCanvas::SetTextExtent(int width, int height) {
  textWidth_ = width;
  textHeight_ = height;
}

QString RecordingCanvas::OpsText() const {
  QString text;
  for (const QString& line : ops_) {
    text += line;
    text += QLatin1Char('\n');
  }
  return text;
}

void RecordingCanvas::SetFont(const QString& name, int size, bool bold) {
  // One multi-argument arg(): a face name holding "%2" must not be substituted again.
  ops_.append(QStringLiteral("font %1;%2;%3")
                  .arg(name, QString::number(size),
                       bold ? QStringLiteral("bold") : QStringLiteral("regular")));
}

void RecordingCanvas::SetPen(int width, Colour colour) {
  ops_.append(QStringLiteral("pen %1 %2").arg(width).arg(ColourName(colour)));
}

void RecordingCanvas::SetBrush(BrushKind kind, Colour colour) {
  ops_.append(QStringLiteral("brush %1 %2").arg(BrushKindName(kind), ColourName(colour)));
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
  ops_.append(QStringLiteral("text %1 %2 ").arg(x).arg(y) + text);
}

int RecordingCanvas::TextWidth(const QString&) {
  return textWidth_;
}

int RecordingCanvas::TextHeight(const QString&) {
  return textHeight_;
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  ops_.append(QStringLiteral("rect %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom));
}

void RecordingCanvas::MoveTo(int x, int y) {
  ops_.append(QStringLiteral("moveto %1 %2").arg(x).arg(y));
}

void RecordingCanvas::LineTo(int x, int y) {
  ops_.append(QStringLiteral("lineto %1 %2").arg(x).arg(y));
}

void RecordingCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2,
                          int y2) {
  ops_.append(QStringLiteral("pie %1 %2 %3 %4 %5 %6 %7 %8")
                  .arg(left)
                  .arg(top)
                  .arg(right)
                  .arg(bottom)
                  .arg(x1)
                  .arg(y1)
                  .arg(x2)
                  .arg(y2));
}

}  // namespace platform
