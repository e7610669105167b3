/*
 * Turns a finished TrendPlan into canvas calls: positions come from the plan, while pen widths and
 * the sizes of marks and ticks come from TrendLengths. PaintTrend measures texts with the canvas
 * itself, gives that measure to PlanTrend and hands the plan to DrawTrend, which draws grid,
 * series and legend in that order, later strokes covering earlier ones. The pen and brush are
 * state of the canvas that DrawMark changes, so callers set their own pen again before each line.
 * The font must be set beforehand and stay the same from measuring to drawing.
 */
#include "chart/TrendDrawing.h"

#include <cstddef>

#include <QPoint>
#include <QSize>
#include <QString>

#include "platform/Canvas.h"

namespace chart {
namespace {

using platform::BrushKind;
using platform::Canvas;

Colour SeriesColour(const TrendInk& ink, Sector sector) {
  return ink.series[static_cast<std::size_t>(IndexOf(sector))];
}

// A visit's mark of the sector centred on (x, y).
void DrawMark(Canvas& canvas, int x, int y, Sector sector, const TrendLengths& lengths,
              const TrendInk& ink) {
  const SeriesMark mark = MarkOf(sector);
  const Colour colour = SeriesColour(ink, sector);
  const int m = lengths.mark;
  // Disc and Square are closed and need a brush as well as a pen; Cross and Plus set only a pen,
  // in the series' line width.
  const auto outlined = [&] {
    canvas.SetPen(lengths.thin, kBlack);
    canvas.SetBrush(BrushKind::Solid, ink.blackAndWhite ? mark.blackAndWhiteFill : colour);
  };
  switch (mark.shape) {
    case MarkShape::Disc:
      outlined();
      // Right and bottom are exclusive, hence the + 1: with m = 4 and x = 100 the box runs from 96
      // to 105 and covers the nine pixels 96..104, centred on x. Both rays pass through the same
      // point, which gives the whole disc.
      canvas.Pie(x - m, y - m, x + m + 1, y + m + 1, x + m, y, x + m, y);
      break;
    case MarkShape::Square:
      outlined();
      canvas.Rectangle(x - m, y - m, x + m + 1, y + m + 1);
      break;
    case MarkShape::Cross:
      canvas.SetPen(lengths.line, colour);
      canvas.MoveTo(x - m, y - m);
      canvas.LineTo(x + m, y + m);
      canvas.MoveTo(x - m, y + m);
      canvas.LineTo(x + m, y - m);
      break;
    case MarkShape::Plus:
      canvas.SetPen(lengths.line, colour);
      canvas.MoveTo(x - m, y);
      canvas.LineTo(x + m, y);
      canvas.MoveTo(x, y - m);
      canvas.LineTo(x, y + m);
      break;
  }
}

void DrawGrid(Canvas& canvas, const TrendPlan& plan, const TrendLengths& lengths) {
  const TrendFrame& frame = plan.frame;
  canvas.SetPen(lengths.thin, kGridColour);
  for (const TrendGridline& line : plan.gridlines) {
    if (line.y == frame.bottom)
      continue;  // the time axis
    canvas.MoveTo(frame.left, line.y);
    canvas.LineTo(frame.right, line.y);
  }
  // Black follows grey so that the percentage axis covers the gridlines' left ends, which start on
  // the same x.
  canvas.SetPen(lengths.thin, kBlack);
  canvas.MoveTo(frame.left, frame.top);
  canvas.LineTo(frame.left, frame.bottom);
  canvas.LineTo(frame.right, frame.bottom);
  for (const TrendTick& tick : plan.ticks) {
    canvas.MoveTo(tick.x, frame.bottom);
    canvas.LineTo(tick.x, frame.bottom + lengths.tick);
  }
  for (const TrendGridline& line : plan.gridlines)
    canvas.TextOut(line.labelAt.x(), line.labelAt.y(), line.label);
  for (const TrendTick& tick : plan.ticks)
    canvas.TextOut(tick.labelAt.x(), tick.labelAt.y(), tick.label);
}

void DrawSeries(Canvas& canvas, const TrendPlan& plan, const TrendLengths& lengths,
                const TrendInk& ink) {
  for (const TrendSeries& series : plan.series) {
    // A single visit makes no line and shows only as a mark; the test also keeps front() off an
    // empty list.
    if (series.points.size() < 2)
      continue;
    canvas.SetPen(lengths.line, SeriesColour(ink, series.sector));
    canvas.MoveTo(series.points.front().x(), series.points.front().y());
    for (std::size_t k = 1; k < series.points.size(); ++k)
      canvas.LineTo(series.points[k].x(), series.points[k].y());
  }
  // A second pass, so that no series' line runs over another series' mark.
  for (const TrendSeries& series : plan.series)
    for (const QPoint point : series.points)
      DrawMark(canvas, point.x(), point.y(), series.sector, lengths, ink);
}

void DrawLegend(Canvas& canvas, const TrendPlan& plan, const TrendLengths& lengths,
                const TrendInk& ink) {
  for (const TrendLegendEntry& entry : plan.legend) {
    canvas.SetPen(lengths.line, SeriesColour(ink, entry.sector));
    canvas.MoveTo(entry.lineLeft, entry.lineY);
    canvas.LineTo(entry.lineRight, entry.lineY);
    DrawMark(canvas, (entry.lineLeft + entry.lineRight) / 2, entry.lineY, entry.sector, lengths,
             ink);
    canvas.TextOut(entry.captionAt.x(), entry.captionAt.y(), entry.caption);
  }
}

}  // namespace

TrendInk ColourInk(int bitsPerPixel) {
  TrendInk ink;
  // Slots are filled through IndexOf, the same index SeriesColour reads, so the order of kSectors
  // does not matter here.
  for (const SectorFacts& facts : kSectors)
    ink.series[static_cast<std::size_t>(IndexOf(facts.sector))] =
        DisplayColour(facts.sector, bitsPerPixel);
  return ink;
}

TrendInk BlackAndWhiteInk() {
  TrendInk ink;
  ink.series.fill(kBlack);
  ink.blackAndWhite = true;
  return ink;
}

void DrawTrend(Canvas& canvas, const TrendPlan& plan, const TrendLengths& lengths,
               const TrendInk& ink) {
  DrawGrid(canvas, plan, lengths);
  DrawSeries(canvas, plan, lengths, ink);
  DrawLegend(canvas, plan, lengths, ink);
}

void PaintTrend(Canvas& canvas, const std::vector<TrendPoint>& points, QRect area,
                const TrendLengths& lengths, const TrendInk& ink) {
  const auto measure = [&canvas](const QString& text) {
    return QSize(canvas.TextWidth(text), canvas.TextHeight(text));
  };
  DrawTrend(canvas, PlanTrend(points, area, lengths, measure), lengths, ink);
}

}  // namespace chart
