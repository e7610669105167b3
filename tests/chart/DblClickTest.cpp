// Double clicks: the search for the item under the last press.
#include <numbers>

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "chart/PieFlytt.h"
#include "chart/PieGeometry.h"

namespace {

// A 200 x 200 chart (centre (100, 100), pie radius 80) with four quarters, each line's
// attachment pointing at its own tag.
class DblClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.resize(200, 200);
    chart.LoadValues(QList<TChartLine>{
        {"25 a", &tags[0]}, {"25 b", &tags[1]}, {"25 c", &tags[2]}, {"25 d", &tags[3]}});
    chart.SetOnDblClick([this](QObject* sender) {
      ++calls;
      lastSender = sender;
    });
  }

  // The tag index hit by a double click at (x, y), or -1 when the handler was not called.
  int DoubleClickAt(int x, int y) {
    const int before = calls;
    chart.MouseDown(x, y);
    chart.DblClick();
    if (calls == before)
      return -1;
    return static_cast<int>(static_cast<int*>(chart.ClickedObject()) - tags);
  }

  int tags[4] = {};
  TPieFlytt chart;
  int calls = 0;
  QObject* lastSender = nullptr;
};

}  // namespace

TEST_F(DblClickTest, FindsTheItemWhoseOpenIntervalHoldsThePress) {
  struct Case {
    int x, y, item;
  };
  const Case cases[] = {
      {150, 50, 0},    // 45 degrees, y up
      {50, 50, 1},     // 135
      {50, 150, 2},    // 225
      {150, 150, 3},   // 315
      {179, 99, 0},    // just inside the rim, just above three o'clock
      {150, 100, -1},  // exactly on the boundary at 0
      {100, 40, -1},   // exactly on the boundary at pi / 2
      {100, 100, -1},  // the centre counts as pi / 2: a boundary here
      {170, 30, -1},   // 45 degrees but 99 from the centre: outside the pie
      {181, 100, -1},  // beyond the rim
  };
  for (const Case& c : cases)
    EXPECT_EQ(DoubleClickAt(c.x, c.y), c.item) << c.x << "," << c.y;
  EXPECT_EQ(lastSender, &chart);
  EXPECT_EQ(chart.MouseX(), 181);
  EXPECT_EQ(chart.MouseY(), 100);
}

TEST_F(DblClickTest, AMissLeavesTheLastHitInPlace) {
  ASSERT_EQ(DoubleClickAt(50, 150), 2);
  EXPECT_EQ(DoubleClickAt(150, 100), -1);
  EXPECT_EQ(chart.ClickedObject(), &tags[2]);
}

TEST_F(DblClickTest, NoSearchWithoutHandlerOrItems) {
  chart.SetOnDblClick(nullptr);
  chart.MouseDown(150, 50);
  chart.DblClick();
  EXPECT_EQ(chart.ClickedObject(), nullptr);

  chart.SetOnDblClick([this](QObject*) { ++calls; });
  chart.LoadValues(QStringList{"junk"});
  chart.DblClick();
  EXPECT_EQ(calls, 0);
}

TEST_F(DblClickTest, ARealDoubleClickRecordsThePressAndSearches) {
  chart.show();
  QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
  EXPECT_EQ(chart.MouseX(), 50);
  EXPECT_EQ(chart.MouseY(), 150);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(chart.ClickedObject(), &tags[2]);
}

TEST(PressAngle, AxisCasesAndTheMoveIntoOneTurn) {
  const double pi = std::numbers::pi;
  struct Case {
    int dx, dy;
    double angle;
  };
  for (const Case c :
       {Case{0, 5, pi / 2}, Case{0, 0, pi / 2}, Case{0, -5, 1.5 * pi}, Case{-5, 0, pi},
        Case{5, 0, 0}, Case{-3, -3, 1.25 * pi}, Case{3, -3, 1.75 * pi}}) {
    EXPECT_DOUBLE_EQ(chart::PressAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
  }
}
