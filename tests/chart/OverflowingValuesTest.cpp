// Lines whose values overflow a double when the chart scales or sums them: the chart draws
// nothing or a whole pie, never computes with an infinite or undefined angle (the sanitizer
// build checks every conversion of a real to an integer on the way).
#include <cmath>
#include <limits>

#include <QImage>
#include <QLatin1String>
#include <QObject>
#include <QPoint>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "chart/ChartTestSupport.h"
#include "chart/PieGeometry.h"

using chart_test::ApplyMainWindowProperties;
using chart_test::OpsStartingWith;
using chart_test::Record;

namespace {

struct OverflowCase {
  const char* what;
  QStringList lines;
  int sectors;  // pie calls drawn
  int labels;   // texts drawn
};

// Every number in the recorded calls lies near the control: no coordinate from a wild angle.
void ExpectCoordinatesNearTheControl(const QStringList& ops) {
  static const QRegularExpression number(QStringLiteral("(?<![#\\w])-?\\d+(?![\\w%])"));
  for (const QString& op : ops) {
    if (op.startsWith(QLatin1String("font")) || op.startsWith(QLatin1String("pen")))
      continue;
    for (auto it = number.globalMatch(op); it.hasNext();)
      EXPECT_LE(std::abs(it.next().captured().toLongLong()), 2000) << op.toStdString();
  }
}

}  // namespace

TEST(OverflowingValues, DrawNothingOrAWholePieAndNeverAWildAngle) {
  const OverflowCase cases[] = {
      {"one item at the top of the range fills the pie", {"1.7e308 a"}, 1, 1},
      {"two such items overflow the total", {"1.7e308 a", "1.7e308 b"}, 0, 0},
      {"the total overflows, then comes back", {"1e308 a", "1e308 b", "-1e308 c"}, 0, 0},
      {"opposite extremes cancel out to zero", {"1.7e308 a", "-1.7e308 b"}, 0, 0},
      {"a tiny total under huge values", {"1e300 a", "-1e300 b", "1e-300 c"}, 0, 0},
      {"the tiny item of a huge total", {"1e300 a", "1e-300 b"}, 1, 1},
      {"two tiny items share the pie", {"1e-300 a", "1e-300 b"}, 2, 2},
      {"a huge negative item", {"-1.7e308 a", "1e300 b"}, 0, 0},
  };
  for (const OverflowCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPieFlytt chart;
    ApplyMainWindowProperties(chart);
    chart.resize(291, 291);
    chart.LoadValues(c.lines);
    const QStringList ops = Record(chart);
    EXPECT_EQ(OpsStartingWith(ops, "pie").size(), c.sectors) << ops.join('|').toStdString();
    EXPECT_EQ(OpsStartingWith(ops, "text").size(), c.labels) << ops.join('|').toStdString();
    ExpectCoordinatesNearTheControl(ops);

    // The screen's drawing and the double-click search take the same road.
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    chart.render(&image);
    chart.SetOnDblClick([](QObject*) {});
    for (const QPoint press : {QPoint(145, 145), QPoint(200, 100), QPoint(60, 220)}) {
      chart.MouseDown(press.x(), press.y());
      chart.DblClick();
    }
  }
}

TEST(OverflowingValues, OneHugeItemDrawsTheWholeEllipse) {
  TPieFlytt chart;
  ApplyMainWindowProperties(chart);
  chart.resize(291, 291);
  chart.LoadValues(QStringList{"1.7e308 100%"});
  const QStringList pies = OpsStartingWith(Record(chart), "pie");
  ASSERT_EQ(pies.size(), 1);
  // "pie l t r b x1 y1 x2 y2": both boundary points on one ray, the whole ellipse.
  const QStringList fields = pies.front().split(' ');
  ASSERT_EQ(fields.size(), 9);
  EXPECT_EQ(fields.mid(5, 2), fields.mid(7, 2)) << pies.front().toStdString();
}

TEST(OverflowingValues, GeometryRefusesAnglesBeyondTheRange) {
  const QSize size(291, 291);
  EXPECT_TRUE(chart::PlanSectors(size, {1e300, -1e300, 1e-300}, 1e-300).empty());
  EXPECT_TRUE(
      chart::PlanLabels(size, {1e300, -1e300, 1e-300}, {"a", "b", "c"}, 1e-300, [](const QString&) {
        return QSize(30, 20);
      }).empty());
  EXPECT_FALSE(chart::HitItem(size, {1e300, -1e300, 1e-300}, 1e-300, 200, 100).has_value());
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(chart::PlanSectors(size, {1.7e308, 1.7e308}, infinity).empty());
  EXPECT_FALSE(chart::HitItem(size, {1.7e308, 1.7e308}, infinity, 200, 100).has_value());
  // A finite pie is planned as before.
  EXPECT_EQ(chart::PlanSectors(size, {50, 50}, 100).size(), 2u);
}
