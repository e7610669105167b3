// The trend's plan: the visits' days to scale, the percentages' heights, the dates' ticks chosen
// by the span and never overlapping, the gridlines, the legend, all inside the area.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <QLatin1Char>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "chart/ChartTestSupport.h"
#include "chart/TrendGeometry.h"

namespace {

using chart::PlanTrend;
using chart::TrendLengths;
using chart::TrendPlan;
using chart::TrendPoint;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Every character 7 pixels wide, every text 12 high.
QSize Measure(const QString& text) {
  return QSize(7 * static_cast<int>(text.size()), 12);
}

const QRect kArea(10, 20, 600, 300);

year_month_day Day(int y, unsigned m, unsigned d) {
  return year(y) / std::chrono::month(m) / std::chrono::day(d);
}

year_month_day Plus(year_month_day from, int count) {
  return year_month_day(sys_days(from) + days(count));
}

TrendPoint Point(year_month_day day, double chance) {
  const double rest = (100 - chance) / 4;
  return TrendPoint{day, {chance, rest, rest, rest, rest}};
}

TrendPlan Plan(const std::vector<TrendPoint>& points, QRect area = kArea) {
  return PlanTrend(points, area, TrendLengths{}, Measure);
}

const chart::TrendSeries& SeriesOf(const TrendPlan& plan, Sector sector) {
  return *std::find_if(plan.series.begin(), plan.series.end(),
                       [sector](const chart::TrendSeries& s) { return s.sector == sector; });
}

QStringList Labels(const TrendPlan& plan) {
  QStringList labels;
  for (const chart::TrendTick& tick : plan.ticks)
    labels << tick.label;
  return labels;
}

bool Inside(QPoint topLeft, const QString& text, QRect area) {
  const QSize size = Measure(text);
  return area.contains(QRect(topLeft, size));
}

TEST(TrendGeometryTest, VisitsStandAtTheirDistanceInDaysFromTheFirst) {
  // Given out of order: 10 days, then 40 days after the first.
  const year_month_day first = Day(2024, 1, 15);
  const TrendPlan plan =
      Plan({Point(Plus(first, 40), 60), Point(first, 30), Point(Plus(first, 10), 45)});
  ASSERT_EQ(plan.visitX.size(), 3u);
  EXPECT_EQ(plan.days, (std::vector<year_month_day>{first, Plus(first, 10), Plus(first, 40)}));
  const TrendLengths lengths;
  const int x0 = plan.frame.left + lengths.mark + lengths.gap;
  const int x1 = plan.frame.right - lengths.mark - lengths.gap;
  EXPECT_EQ(plan.visitX.front(), x0);
  EXPECT_EQ(plan.visitX.back(), x1);
  EXPECT_EQ(plan.visitX[1], x0 + static_cast<int>(std::lround((x1 - x0) / 4.0)));
  // The series follow the date order too.
  const chart::TrendSeries& chance = SeriesOf(plan, Sector::Chance);
  ASSERT_EQ(chance.points.size(), 3u);
  EXPECT_GT(chance.points[0].y(), chance.points[1].y());
  EXPECT_GT(chance.points[1].y(), chance.points[2].y());
}

TEST(TrendGeometryTest, OneDayStandsInTheMiddleAndVisitsOfOneDayShareIt) {
  const year_month_day day = Day(2025, 6, 3);
  for (const std::vector<TrendPoint>& points :
       {std::vector<TrendPoint>{Point(day, 50)}, {Point(day, 40), Point(day, 70)}}) {
    SCOPED_TRACE(points.size());
    const TrendPlan plan = Plan(points);
    const int middle = (plan.frame.left + plan.frame.right) / 2;
    for (const int x : plan.visitX)
      EXPECT_NEAR(x, middle, 1);
    EXPECT_EQ(Labels(plan), QStringList{QStringLiteral("03/06/2025")});
    // Each visit keeps its point, in the order given.
    const chart::TrendSeries& chance = SeriesOf(plan, Sector::Chance);
    ASSERT_EQ(chance.points.size(), points.size());
    if (points.size() == 2) {
      EXPECT_GT(chance.points[0].y(), chance.points[1].y());
    }
  }
  // A second visit later that day of another: two visits on one day, one more later.
  const TrendPlan plan = Plan({Point(day, 40), Point(day, 70), Point(Plus(day, 30), 55)});
  EXPECT_EQ(plan.visitX[0], plan.visitX[1]);
  EXPECT_LT(plan.visitX[1], plan.visitX[2]);
}

TEST(TrendGeometryTest, PercentagesRiseFromTheTimeAxisToTheTop) {
  const year_month_day day = Day(2024, 3, 1);
  const TrendPlan plan = Plan({Point(day, 0), Point(Plus(day, 1), 100), Point(Plus(day, 2), 50),
                               Point(Plus(day, 3), 130), Point(Plus(day, 4), -5),
                               Point(Plus(day, 5), std::numeric_limits<double>::quiet_NaN())});
  const chart::TrendFrame& f = plan.frame;
  std::vector<int> ys;
  for (const QPoint point : SeriesOf(plan, Sector::Chance).points)
    ys.push_back(point.y());
  const int half = f.bottom - static_cast<int>(std::lround((f.bottom - f.top) / 2.0));
  EXPECT_EQ(ys, (std::vector<int>{f.bottom, f.top, half, f.top, f.bottom, f.bottom}));
  // The four risk sectors are drawn first, the chance over them.
  ASSERT_EQ(plan.series.size(), static_cast<std::size_t>(kSectorCount));
  EXPECT_EQ(plan.series.back().sector, Sector::Chance);
}

TEST(TrendGeometryTest, TheSpanChoosesTheTicksPeriod) {
  struct Case {
    const char* what;
    year_month_day first;
    int spanDays;
    int width;
    QStringList labels;
  };
  const std::vector<Case> cases = {
      {"months",
       Day(2024, 1, 10),
       100,
       600,
       {QStringLiteral("02/2024"), QStringLiteral("03/2024"), QStringLiteral("04/2024")}},
      {"a quarter, narrow",
       Day(2024, 1, 10),
       300,
       300,
       {QStringLiteral("04/2024"), QStringLiteral("07/2024"), QStringLiteral("10/2024")}},
      {"years",
       Day(2020, 5, 1),
       3 * 365,
       300,
       {QStringLiteral("2021"), QStringLiteral("2022"), QStringLiteral("2023")}},
      {"decades",
       Day(2001, 5, 1),
       30 * 365,
       200,
       {QStringLiteral("2010"), QStringLiteral("2020"), QStringLiteral("2030")}},
      {"within a month",
       Day(2024, 3, 2),
       20,
       600,
       {QStringLiteral("02/03/2024"), QStringLiteral("22/03/2024")}},
      {"one month start only",
       Day(2024, 3, 20),
       20,
       600,
       {QStringLiteral("20/03/2024"), QStringLiteral("09/04/2024")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TrendPlan plan =
        Plan({Point(c.first, 40), Point(Plus(c.first, c.spanDays), 60)}, QRect(0, 0, c.width, 300));
    EXPECT_EQ(Labels(plan), c.labels);
  }
}

TEST(TrendGeometryTest, TicksStandToScaleAndTheirLabelsNeverOverlap) {
  const year_month_day first = Day(2003, 2, 14);
  for (const int spanDays : {1, 45, 200, 800, 4000, 20000})
    for (const int width : {120, 250, 480, 1200}) {
      SCOPED_TRACE(testing::Message() << spanDays << " days, " << width << " pixels");
      const QRect area(5, 5, width, 260);
      const year_month_day last = Plus(first, spanDays);
      const TrendPlan plan = Plan({Point(first, 30), Point(last, 70)}, area);
      ASSERT_FALSE(plan.ticks.empty());
      const double x0 = plan.visitX.front();
      const double perDay = (plan.visitX.back() - x0) / spanDays;
      int previousRight = std::numeric_limits<int>::min();
      for (const chart::TrendTick& tick : plan.ticks) {
        EXPECT_GE(tick.labelAt.x(), previousRight) << tick.label.toStdString();
        previousRight = tick.labelAt.x() + Measure(tick.label).width();
        EXPECT_TRUE(Inside(tick.labelAt, tick.label, area)) << tick.label.toStdString();
        // The tick's day from its label: the first of the month or the year, or the day itself.
        const QStringList parts = tick.label.split(QLatin1Char('/'));
        const year_month_day day = parts.size() == 3
                                       ? Day(parts[2].toInt(), parts[1].toUInt(), parts[0].toUInt())
                                   : parts.size() == 2 ? Day(parts[1].toInt(), parts[0].toUInt(), 1)
                                                       : Day(parts[0].toInt(), 1, 1);
        EXPECT_NEAR(tick.x, x0 + perDay * (sys_days(day) - sys_days(first)).count(), 1.0)
            << tick.label.toStdString();
      }
    }
}

TEST(TrendGeometryTest, GridlinesKeepTwoTextHeightsApart) {
  const year_month_day day = Day(2024, 3, 1);
  const std::vector<TrendPoint> points = {Point(day, 30), Point(Plus(day, 90), 60)};
  for (const int height : {80, 120, 160, 190, 300}) {
    SCOPED_TRACE(height);
    const TrendPlan plan = Plan(points, QRect(0, 0, 500, height));
    ASSERT_GE(plan.gridlines.size(), 2u);
    EXPECT_EQ(plan.gridlines.front().label, QStringLiteral("0 %"));
    EXPECT_EQ(plan.gridlines.front().y, plan.frame.bottom);
    EXPECT_EQ(plan.gridlines.back().label, QStringLiteral("100 %"));
    EXPECT_EQ(plan.gridlines.back().y, plan.frame.top);
    const int step = 100 / static_cast<int>(plan.gridlines.size() - 1);
    const int plotHeight = plan.frame.bottom - plan.frame.top;
    if (step < 100) {
      EXPECT_GE(plan.gridlines[0].y - plan.gridlines[1].y, 2 * 12);
    }
    // No finer step would have kept them apart.
    for (const int finer : {10, 20, 25, 50})
      if (finer < step) {
        EXPECT_LT(plotHeight * finer, 2 * 12 * 100) << finer;
      }
    for (const chart::TrendGridline& line : plan.gridlines) {
      // Right-aligned a gap left of the axis, centred on the line.
      EXPECT_EQ(line.labelAt.x() + Measure(line.label).width(),
                plan.frame.left - TrendLengths{}.gap);
      EXPECT_EQ(line.labelAt.y(), line.y - 6);
    }
  }
}

TEST(TrendGeometryTest, TheLegendFlowsInRowsAndEverythingStaysInsideTheArea) {
  const year_month_day day = Day(2022, 8, 9);
  for (const int width : {400, 640, 900}) {
    SCOPED_TRACE(width);
    const QRect area(30, 40, width, 260);
    const TrendPlan plan = Plan({Point(day, 20), Point(Plus(day, 400), 80)}, area);
    ASSERT_EQ(plan.legend.size(), static_cast<std::size_t>(kSectorCount));
    QRect previous;
    for (std::size_t k = 0; k < plan.legend.size(); ++k) {
      const chart::TrendLegendEntry& entry = plan.legend[k];
      EXPECT_EQ(entry.sector, kSectors[k].sector);
      EXPECT_EQ(entry.caption, QString::fromUtf8(kSectors[k].caption));
      const QRect box = QRect(QPoint(entry.lineLeft, entry.captionAt.y()),
                              QPoint(entry.captionAt.x() + Measure(entry.caption).width() - 1,
                                     entry.captionAt.y() + 11));
      EXPECT_TRUE(area.contains(box)) << k;
      EXPECT_FALSE(box.intersects(previous)) << k;
      // Below the dates' labels.
      for (const chart::TrendTick& tick : plan.ticks)
        EXPECT_GT(box.top(), tick.labelAt.y() + 12);
      previous = box;
    }
    // Five entries in one row across the widest area, in more as it narrows.
    int rows = 1;
    for (std::size_t k = 1; k < plan.legend.size(); ++k)
      rows += plan.legend[k].lineY != plan.legend[k - 1].lineY ? 1 : 0;
    EXPECT_EQ(rows, width == 900 ? 1 : width == 640 ? 2 : 3);
    for (const chart::TrendSeries& series : plan.series)
      for (const QPoint point : series.points)
        EXPECT_TRUE(area.contains(point));
    for (const chart::TrendGridline& line : plan.gridlines)
      EXPECT_TRUE(Inside(line.labelAt, line.label, area));
  }
}

}  // namespace
