#pragma once

#include <QFont>
#include <QLatin1Char>
#include <QStringList>

#include "chart/PieFlytt.h"
#include "platform/RecordingCanvas.h"
#include "platform/Screen.h"

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace chart_test {

inline constexpr platform::Colour kYellow = platform::RgbColour(255, 255, 0);

// A chart set up as the main window sets its own: pixel font, stored colours applied (which
// reads the colour depth through Colour3), on a display of the given depth.
inline void ApplyMainWindowProperties(TPieFlytt& chart, int bitsPerPixel = 24) {
  platform::OverrideDisplayBitsPerPixel(bitsPerPixel);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(20);
  chart.setFont(font);
  chart.SetColour1(3320164);
  chart.SetColour2(kYellow);
  chart.SetColour3(16374645);
  chart.SetColour4(6711039);
  chart.SetColour5(16737894);
  chart.SetColour6(16769279);
  platform::OverrideDisplayBitsPerPixel(0);
}

// The chart's drawing as the recorded text form, every label measuring width x height.
inline QStringList Record(TPieFlytt& chart, int labelWidth = 30, int labelHeight = 20) {
  platform::RecordingCanvas canvas;
  canvas.SetTextExtent(labelWidth, labelHeight);
  chart.PaintOn(canvas);
  return canvas.Ops();
}

// The recorded lines that start with the prefix ("pie", "text", "brush").
inline QStringList OpsStartingWith(const QStringList& ops, const QString& prefix) {
  QStringList selected;
  for (const QString& op : ops) {
    if (op.startsWith(prefix + QLatin1Char(' ')))
      selected.append(op);
  }
  return selected;
}

}  // namespace chart_test
