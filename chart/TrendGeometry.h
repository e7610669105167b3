#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "common/Colour.h"
#include "common/Sectors.h"

// The trend of a patient's visits: the five percentages of each visit over time, the dates to
// scale, as pure functions of the area it is drawn in, the device's lengths and the texts'
// measure. The trend widget and the printed page draw the same plan (TrendDrawing.h). Positions
// are device pixels; a rounded position rounds half to even.
namespace chart {

// One visit of the trend: its day and its five percentages, by IndexOf(Sector).
struct TrendPoint {
  std::chrono::year_month_day day;
  std::array<double, kSectorCount> percents{};
};

// The lengths of the device the trend is drawn on, in its pixels.
struct TrendLengths {
  int line = 2;     // the series' pen
  int mark = 4;     // a visit's mark: the disc's radius, half the square's side
  int thin = 1;     // the axes', the gridlines' and the marks' outline pen
  int tick = 4;     // a date tick below the axis
  int gap = 4;      // between a text and what it labels; between legend entries, three
  int swatch = 24;  // the legend's piece of line
};

// How the marks of a series are told apart where colour cannot: the shape, and in black and white
// the fill (a cross and a plus are strokes only).
enum class MarkShape { Disc, Square, Cross, Plus };
struct SeriesMark {
  MarkShape shape;
  Colour blackAndWhiteFill;
};
SeriesMark MarkOf(Sector sector);

// One series: the visits' points of one sector, in date order, the polyline through them.
struct TrendSeries {
  Sector sector = Sector::Chance;
  std::vector<QPoint> points;
};

// A date on the time axis: the tick's x and its label, placed by its top-left corner.
struct TrendTick {
  int x = 0;
  QString label;
  QPoint labelAt;
};

// A percentage gridline across the plot: its y and its label ("40 %") left of the axis.
struct TrendGridline {
  int y = 0;
  QString label;
  QPoint labelAt;
};

// One entry of the legend: a piece of the series' line with its mark in the middle, then the
// sector's caption.
struct TrendLegendEntry {
  Sector sector = Sector::Chance;
  int lineLeft = 0;
  int lineRight = 0;
  int lineY = 0;
  QPoint captionAt;
  QString caption;
};

// The axes' frame: the percentage axis at x == left, the time axis (0 %) at y == bottom, 100 % at
// y == top, the gridlines running to x == right.
struct TrendFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Everything the trend draws, in drawing order within each list.
struct TrendPlan {
  TrendFrame frame;
  std::vector<std::chrono::year_month_day> days;  // the visits' days in date order
  std::vector<int> visitX;                        // the x of each of those visits
  std::vector<TrendGridline> gridlines;           // from 0 % up
  std::vector<TrendTick> ticks;                   // from left to right, no two labels overlapping
  std::vector<TrendSeries> series;       // the risk sectors, then the chance, drawn over them
  std::vector<TrendLegendEntry> legend;  // in the legend's order (kSectors)
};

// A text's width and height in the labels' font.
using TrendMeasure = std::function<QSize(const QString& text)>;

// The plan of the trend of the points (in any order; sorted by day, visits of one day kept in
// their order; a day that is no date left out) inside the area: everything it draws lies inside
// it, but a legend caption wider than the whole plot. The legend takes the area's
// foot, in as many rows as its entries need, the dates' labels the row above it, the percentages'
// labels the strip left of the plot.
//
// The time axis runs from the first visit's day to the last one's, to scale: the x of a visit is
// its distance in days from the first, the visits of one day sharing one x; the visits keep a
// mark's width and a gap from the axes. A single day (one visit, or all on the same day) stands
// in the middle.
//
// The dates' ticks fall on the first days of periods: each month, every 2, 3 or 6 months (labelled
// "03/2026"), each year or every 2, 5, 10, 20 or 50 years ("2026"): the shortest period giving two
// ticks or more whose labels keep three gaps apart and inside the area. Without one, the ticks are
// the first and the last visits' days ("12/03/2026"), one day one tick. Whatever the size, a label
// that would overlap the one before it is left out with its tick.
//
// The gridlines are every 10, 20, 25 or 50 %, the smallest step that keeps them two text heights
// apart, else at 0 and 100 % only. A percentage outside 0..100 lies at the nearer end; one that is
// not a number at 0.
TrendPlan PlanTrend(const std::vector<TrendPoint>& points, QRect area, const TrendLengths& lengths,
                    const TrendMeasure& measure);

// The label of a tick on the first day of a month ("03/2026"), of a year ("2026"), of a day
// ("12/03/2026").
QString MonthLabel(std::chrono::year_month month);
QString YearLabel(std::chrono::year year);
QString DayLabel(std::chrono::year_month_day day);

}  // namespace chart
