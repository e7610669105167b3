/*
 * Lays the trend out from the outside in: PlanTrend sorts the visits with valid days, reserves the
 * legend's rows at the foot and the row of date labels above them, and leaves the rest to the
 * plot. One TimeScale then places visits and ticks alike, so a visit on a tick's day shares its x.
 * Tick periods and gridline steps are each tried from the finest on, and the first that fits is
 * taken. Text sizes come only from the measure passed in, so the same arguments give the same plan
 * as long as the measure answers alike.
 */
#include "chart/TrendGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include <QLatin1Char>

#include "common/Rounding.h"

namespace chart {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month;
using std::chrono::year_month_day;

// By IndexOf(Sector): the chance a white disc, the diet a white square, the bacteria a cross, the
// susceptibility a plus, the circumstances a black square.
constexpr std::array<SeriesMark, kSectorCount> kMarks = {{
    {MarkShape::Disc, kWhite},
    {MarkShape::Square, kWhite},
    {MarkShape::Cross, kBlack},
    {MarkShape::Plus, kBlack},
    {MarkShape::Square, kBlack},
}};

// The periods of the dates' ticks, in months, shortest first; from a year on they are labelled by
// the year alone.
constexpr std::array<int, 10> kPeriodMonths = {1, 2, 3, 6, 12, 24, 60, 120, 240, 600};
constexpr int kMonthsInYear = 12;
// The gridlines' steps, percent, smallest first.
constexpr std::array<int, 4> kGridSteps = {10, 20, 25, 50};

// Months counted from January of year 0, so that periods become plain integer steps: March 2026 is
// 2026 * 12 + 2 = 24314. MonthAt turns an index from 0 up back into its month.
int MonthIndex(year_month month) {
  return static_cast<int>(month.year()) * kMonthsInYear +
         static_cast<int>(static_cast<unsigned>(month.month())) - 1;
}

year_month MonthAt(int index) {
  return year_month(std::chrono::year(index / kMonthsInYear),
                    std::chrono::month(static_cast<unsigned>(index % kMonthsInYear + 1)));
}

double Bounded(double percent) {
  // Tested before the clamp, which would let a NaN through because its comparisons are all false.
  if (std::isnan(percent))
    return 0;
  return std::clamp(percent, 0.0, 100.0);
}

QString TwoDigits(unsigned value) {
  return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Where the visits' days fall across the plot.
class TimeScale {
 public:
  // In an area too narrow for the insets x1 would fall left of x0; raising it to x0 puts all days
  // on one x instead of reversing them.
  TimeScale(sys_days first, sys_days last, int x0, int x1)
      : first_(first), span_((last - first).count()), x0_(x0), x1_(std::max(x0, x1)) {}

  int X(sys_days day) const {
    // A single day has no span to divide by.
    if (span_ == 0)
      return (x0_ + x1_) / 2;
    // With x0 = 100, x1 = 300 and a span of 50 days, the tenth day after the first lies at 100 +
    // 10 * 200 / 50 = 140. The result is not clamped, so callers pass only days from first to
    // last.
    return x0_ + RoundHalfEvenToInt(static_cast<double>((day - first_).count()) * (x1_ - x0_) /
                                    static_cast<double>(span_));
  }

 private:
  sys_days first_;
  long long span_;
  int x0_;
  int x1_;
};

// The ticks of one period within [first, last]: on the first day of every period-th month from
// the first one at or after `first`; nothing when they would be more than `most`.
std::optional<std::vector<TrendTick>> PeriodTicks(year_month_day first, year_month_day last,
                                                  int period, std::size_t most,
                                                  const TimeScale& scale) {
  int index = MonthIndex(first.year() / first.month());
  if (first.day() != std::chrono::day(1))
    ++index;
  // Rounds up to a multiple of the period, so quarters start in January, April, July and October
  // and decades in years ending in 0. From 12 March 2026 the index is 24315 after the step above;
  // period 6 gives 24320 / 6 * 6 = 24318, July 2026.
  index = (index + period - 1) / period * period;
  std::vector<TrendTick> ticks;
  for (; sys_days(MonthAt(index) / 1) <= sys_days(last); index += period) {
    // An empty optional means too many ticks and sends the caller on to a longer period; a short
    // list instead ends its search.
    if (ticks.size() == most)
      return std::nullopt;
    const year_month month = MonthAt(index);
    ticks.push_back(TrendTick{scale.X(sys_days(month / 1)),
                              period < kMonthsInYear ? MonthLabel(month) : YearLabel(month.year()),
                              {}});
  }
  return ticks;
}

// Places each label centred under its tick and inside [left, right); whether they all keep
// `apart` from each other.
bool PlaceLabels(std::vector<TrendTick>& ticks, int left, int right, int top, int apart,
                 const TrendMeasure& measure) {
  bool clear = true;
  int previousRight = 0;
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    const int width = measure(ticks[k].label).width();
    // The upper bound is raised to left because clamp needs ordered bounds; a label wider than the
    // area then starts at left and counts as not clear. Labels are placed even after a clash,
    // since the fallback in PlanTicks uses these positions.
    const int x = std::clamp(ticks[k].x - width / 2, left, std::max(left, right - width));
    ticks[k].labelAt = QPoint(x, top);
    if ((k > 0 && x < previousRight + apart) || width > right - left)
      clear = false;
    previousRight = x + width;
  }
  return clear;
}

// The ticks without a label that overlaps the label before it.
std::vector<TrendTick> WithoutOverlaps(const std::vector<TrendTick>& ticks,
                                       const TrendMeasure& measure) {
  std::vector<TrendTick> kept;
  int previousRight = 0;
  for (const TrendTick& tick : ticks) {
    // Compared with the last label kept, not the last one seen, so a dropped label takes no room
    // from those after it.
    if (!kept.empty() && tick.labelAt.x() < previousRight)
      continue;
    kept.push_back(tick);
    previousRight = tick.labelAt.x() + measure(tick.label).width();
  }
  return kept;
}

std::vector<TrendTick> PlanTicks(const std::vector<year_month_day>& days, const TimeScale& scale,
                                 int left, int right, int top, const TrendLengths& lengths,
                                 const TrendMeasure& measure) {
  if (days.empty())
    return {};
  const year_month_day first = days.front();
  const year_month_day last = days.back();
  // More ticks than half the pixels across could never keep their labels apart.
  const auto most = static_cast<std::size_t>(std::max(2, (right - left) / 2));
  for (const int period : kPeriodMonths) {
    std::optional<std::vector<TrendTick>> ticks = PeriodTicks(first, last, period, most, scale);
    if (!ticks)
      continue;
    // Longer periods cannot do better: two of their ticks would lie far enough apart to hold two
    // ticks of this period as well.
    if (ticks->size() < 2)
      break;
    if (PlaceLabels(*ticks, left, right, top, 3 * lengths.gap, measure))
      return *ticks;
  }
  // No period fitted, so the end days stand in; if their labels overlap, the first stays and the
  // last is dropped.
  std::vector<TrendTick> ticks = {TrendTick{scale.X(sys_days(first)), DayLabel(first), {}}};
  if (last != first)
    ticks.push_back(TrendTick{scale.X(sys_days(last)), DayLabel(last), {}});
  PlaceLabels(ticks, left, right, top, 3 * lengths.gap, measure);
  return WithoutOverlaps(ticks, measure);
}

std::vector<TrendGridline> PlanGridlines(const TrendFrame& frame, int textHeight,
                                         const TrendLengths& lengths, const TrendMeasure& measure) {
  const int height = frame.bottom - frame.top;
  int step = 100;
  for (const int candidate : kGridSteps) {
    // Compares the spacing with two text heights in whole numbers. For a height of 140 and a text
    // height of 15 the bound is 3000: 10 gives 1400, 20 gives 2800, and 25 gives 3500 and is
    // taken. If none fits, step stays at 100.
    if (height * candidate >= 2 * textHeight * 100) {
      step = candidate;
      break;
    }
  }
  std::vector<TrendGridline> gridlines;
  for (int percent = 0; percent <= 100; percent += step) {
    const QString label = QString::number(percent) + QStringLiteral(" %");
    // Must round as yOf in PlanTrend does, so that a visit at exactly 40 % lies on the 40 % line.
    const int y = frame.bottom - RoundHalfEvenToInt(percent / 100.0 * height);
    gridlines.push_back(TrendGridline{
        y, label, QPoint(frame.left - lengths.gap - measure(label).width(), y - textHeight / 2)});
  }
  return gridlines;
}

// The legend's entries flowing from left to right across [left, right), in rows `rowHeight` high
// from y == 0 down, and the number of rows.
struct Legend {
  std::vector<TrendLegendEntry> entries;
  int rows = 1;
};
Legend FlowLegend(int left, int right, int rowHeight, int textHeight, const TrendLengths& lengths,
                  const TrendMeasure& measure) {
  Legend legend;
  int x = left;
  for (const SectorFacts& facts : kSectors) {
    const QString caption = QString::fromUtf8(facts.caption);
    const int width = lengths.swatch + lengths.gap + measure(caption).width();
    // The first entry of a row never wraps, so a caption wider than the plot does not leave an
    // empty row before it.
    if (x > left && x + width > right) {
      ++legend.rows;
      x = left;
    }
    const int rowTop = (legend.rows - 1) * rowHeight;
    // The y positions count from the legend's own top; PlanTrend shifts them once the number of
    // rows is known.
    legend.entries.push_back(TrendLegendEntry{
        facts.sector, x, x + lengths.swatch, rowTop + rowHeight / 2,
        QPoint(x + lengths.swatch + lengths.gap, rowTop + (rowHeight - textHeight) / 2), caption});
    x += width + 3 * lengths.gap;
  }
  return legend;
}

}  // namespace

SeriesMark MarkOf(Sector sector) {
  return kMarks[static_cast<std::size_t>(IndexOf(sector))];
}

QString MonthLabel(year_month month) {
  return TwoDigits(static_cast<unsigned>(month.month())) + QLatin1Char('/') +
         YearLabel(month.year());
}

QString YearLabel(std::chrono::year year) {
  return QString::number(static_cast<int>(year));
}

QString DayLabel(year_month_day day) {
  return TwoDigits(static_cast<unsigned>(day.day())) + QLatin1Char('/') +
         MonthLabel(day.year() / day.month());
}

TrendPlan PlanTrend(const std::vector<TrendPoint>& points, QRect area, const TrendLengths& lengths,
                    const TrendMeasure& measure) {
  std::vector<TrendPoint> visits;
  visits.reserve(points.size());
  for (const TrendPoint& point : points)
    if (point.day.ok())
      visits.push_back(point);
  // The first and last day, the time scale and the ticks all rely on this order.
  std::stable_sort(visits.begin(), visits.end(),
                   [](const TrendPoint& a, const TrendPoint& b) { return a.day < b.day; });

  TrendPlan plan;
  // One past the last pixel, unlike QRect::right(), which is the last pixel itself.
  const int areaRight = area.x() + area.width();
  const int areaBottom = area.y() + area.height();
  const QSize hundred = measure(QStringLiteral("100 %"));
  const int textHeight = hundred.height();
  const int rowHeight = std::max(textHeight, 2 * lengths.mark + 1);

  TrendFrame& frame = plan.frame;
  frame.left = area.x() + hundred.width() + lengths.gap;
  frame.right = areaRight - 1;
  // Leaves room above the 100 % line for the upper half of its label or of a mark lying on it,
  // whichever is taller.
  frame.top = area.y() + std::max((textHeight + 1) / 2, lengths.mark + lengths.thin);
  Legend legend = FlowLegend(frame.left, areaRight, rowHeight, textHeight, lengths, measure);
  const int legendTop = areaBottom - legend.rows * rowHeight;
  for (TrendLegendEntry& entry : legend.entries) {
    entry.lineY += legendTop;
    entry.captionAt.ry() += legendTop;
  }
  plan.legend = std::move(legend.entries);
  const int labelTop = legendTop - 2 * lengths.gap - textHeight;
  // With an area bottom of 232, one legend row, text 15 high and the default lengths, legendTop is
  // 217, labelTop 194 and the axis lies at 186. A second row moves all three up by 15. The max
  // keeps the plot's height from going negative in a small area.
  frame.bottom = std::max(frame.top, labelTop - lengths.gap - lengths.tick);

  const int inset = lengths.mark + lengths.gap;
  std::vector<year_month_day> days;
  days.reserve(visits.size());
  for (const TrendPoint& visit : visits)
    days.push_back(visit.day);
  // Without visits the scale is a placeholder whose X is not called: there are no visits to place,
  // and PlanTicks returns at once.
  const TimeScale scale(days.empty() ? sys_days() : sys_days(days.front()),
                        days.empty() ? sys_days() : sys_days(days.back()), frame.left + inset,
                        frame.right - inset);
  plan.visitX.reserve(days.size());
  for (const year_month_day day : days)
    plan.visitX.push_back(scale.X(sys_days(day)));

  plan.gridlines = PlanGridlines(frame, textHeight, lengths, measure);
  plan.ticks = PlanTicks(days, scale, area.x(), areaRight, labelTop, lengths, measure);

  const auto yOf = [&frame](double percent) {
    return frame.bottom - RoundHalfEvenToInt(Bounded(percent) / 100 * (frame.bottom - frame.top));
  };
  const auto seriesOf = [&](Sector sector) {
    TrendSeries series{sector, {}};
    series.points.reserve(visits.size());
    for (std::size_t k = 0; k < visits.size(); ++k)
      series.points.emplace_back(
          plan.visitX[k], yOf(visits[k].percents[static_cast<std::size_t>(IndexOf(sector))]));
    return series;
  };
  if (!visits.empty()) {
    for (const SectorFacts& facts : kSectors)
      if (facts.sector != Sector::Chance)
        plan.series.push_back(seriesOf(facts.sector));
    plan.series.push_back(seriesOf(Sector::Chance));
  }
  // Moved out last, because the ticks are planned from days.
  plan.days = std::move(days);
  return plan;
}

}  // namespace chart
