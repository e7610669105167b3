// The chart's drawing, checked on the recorded text form of the canvas calls.
#include <cmath>

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/ChartTestSupport.h"
#include "support/TestHooks.h"

using chart_test::ApplyMainWindowProperties;
using chart_test::OpsStartingWith;
using chart_test::Record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TPieFlytt& MakeChart(std::unique_ptr<TPieFlytt>& holder, int width, int height,
                     const QStringList& lines) {
  holder = std::make_unique<TPieFlytt>();
  ApplyMainWindowProperties(*holder);
  holder->resize(width, height);
  holder->LoadValues(lines);
  return *holder;
}

}  // namespace

TEST(PieFlyttPaint, MainWindowExampleDrawsEveryBoxPointAndLabel) {
  std::unique_ptr<TPieFlytt> holder;
  TPieFlytt& chart = MakeChart(holder, 291, 291,
                               {"40.00 40%", "10.00 10%", "20.00 20%", "15.00 15%", "15.00 15%"});
  EXPECT_THAT(Record(chart), ElementsAre(  //
                                 "pen 1 #000000",
                                 // Colour1, shifted by (4, 14) toward the first bisector.
                                 "brush solid #64a932", "pie 33 15 266 248 1149 131 -660 -457",
                                 "brush solid #ffff00", "pie 29 29 262 262 -664 -443 -855 145",
                                 "brush solid #75dbf9", "pie 29 29 262 262 -855 145 -164 1096",
                                 "brush solid #ff6666", "pie 29 29 262 262 -164 1096 733 954",
                                 "brush solid #6666ff", "pie 29 29 262 262 733 954 1145 145",
                                 "font MS Sans Serif;-20;regular",  //
                                 "text 159 46 40%", "text 43 107 10%", "text 56 188 20%",
                                 "text 145 230 15%", "text 211 176 15%"));
}

TEST(PieFlyttPaint, NothingButThePenWithoutAPositiveTotal) {
  for (const QStringList& lines : {QStringList{}, QStringList{"abc 5"}, QStringList{"0 a", "0 b"},
                                   QStringList{"-5 a", "3 b"}}) {
    std::unique_ptr<TPieFlytt> holder;
    EXPECT_THAT(Record(MakeChart(holder, 100, 100, lines)), ElementsAre("pen 1 #000000"))
        << lines.join('|').toStdString();
  }
}

TEST(PieFlyttPaint, ZeroValueKeepsItsColourPlaceAndDrawsNothing) {
  std::unique_ptr<TPieFlytt> holder;
  TPieFlytt& chart = MakeChart(holder, 200, 200, {"50 a", "0 b", "50 c"});
  const QStringList ops = Record(chart);
  // Item 0 in Colour1, item 1 skipped, item 2 still in Colour3 (its own place).
  EXPECT_THAT(OpsStartingWith(ops, "brush"),
              ElementsAre("brush solid #64a932", "brush solid #75dbf9"));
  EXPECT_THAT(OpsStartingWith(ops, "pie"), ::testing::SizeIs(2));
  EXPECT_THAT(OpsStartingWith(ops, "text"), ::testing::SizeIs(2));
  for (const QString& text : OpsStartingWith(ops, "text"))
    EXPECT_FALSE(text.endsWith(" b"));
}

TEST(PieFlyttPaint, SeventhItemCyclesBackToColour1AndTakesTheFirstItemsShift) {
  std::unique_ptr<TPieFlytt> holder;
  // First value 50: A = pi / 2, so the shift is straight up: dx 0, dy = nearest(10) = 10.
  TPieFlytt& chart = MakeChart(holder, 200, 200, {"50", "10", "10", "10", "10", "5", "5"});
  const QStringList ops = Record(chart);
  EXPECT_THAT(OpsStartingWith(ops, "brush"),
              ElementsAre("brush solid #64a932", "brush solid #ffff00", "brush solid #75dbf9",
                          "brush solid #ff6666", "brush solid #6666ff", "brush solid #ffe0ff",
                          "brush solid #64a932"));
  const QStringList pies = OpsStartingWith(ops, "pie");
  ASSERT_EQ(pies.size(), 7);
  EXPECT_TRUE(pies[0].startsWith("pie 20 10 180 170 "));  // inset 20, moved up by 10
  EXPECT_TRUE(pies[1].startsWith("pie 20 20 180 180 "));
  // The seventh sector (from 95% to 100% of the turn) keeps the shift of the first item's value,
  // not one of its own: its points are the unshifted boundary points moved by (0, -10).
  EXPECT_EQ(pies[6], "pie 20 10 180 170 1051 399 1100 90");
}

TEST(PieFlyttPaint, SingleItemDrawsTheWholeEllipseShiftedLeft) {
  std::unique_ptr<TPieFlytt> holder;
  TPieFlytt& chart = MakeChart(holder, 200, 200, {"100 100%"});
  // A = pi: dx = nearest(-10) = -10, dy = nearest(sin(pi) * 10) = 0. Both points are the same.
  EXPECT_THAT(OpsStartingWith(Record(chart), "pie"),
              ElementsAre("pie 10 20 170 180 1090 100 1090 100"));
}

TEST(PieFlyttPaint, NegativeFirstValueSwapsTheShiftedSectorsPoints) {
  std::unique_ptr<TPieFlytt> holder;
  // Total 50: the first sweep is -2 pi / 5 (clockwise), the second 12 pi / 5.
  TPieFlytt& chart = MakeChart(holder, 200, 200, {"-10 a", "60 b"});
  const QStringList pies = OpsStartingWith(Record(chart), "pie");
  ASSERT_EQ(pies.size(), 2);
  // A = -pi / 10: dx = nearest(9.51) = 10, dy = nearest(-3.09) = -3; from (1100, 100) to
  // (100 + 309, 100 + 951), shifted by (10, 3), passed end first.
  EXPECT_EQ(pies[0], "pie 30 23 190 183 419 1054 1110 103");
}

TEST(PieFlyttPaint, LabelsNeedASweepAboveTheThreshold) {
  // Sweeps of 0.12 and 0.14 radians of a total of 2 pi: values 0.12 and 0.14.
  const double twoPi = 2 * 3.14159265358979323846;
  const QString small = QString::number(0.12, 'g', 17);
  const QString large = QString::number(0.14, 'g', 17);
  const QString rest = QString::number(twoPi - 0.12 - 0.14, 'g', 17);
  std::unique_ptr<TPieFlytt> holder;
  TPieFlytt& chart =
      MakeChart(holder, 291, 291, {rest + " rest", small + " small", large + " large"});
  const QStringList texts = OpsStartingWith(Record(chart), "text");
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].endsWith(" rest"));
  EXPECT_TRUE(texts[1].endsWith(" large"));
}

TEST(PieFlyttPaint, LabelRadiusFollowsTheItemCount) {
  // Labels of 0 x 0 sit exactly on the bisector at R0 (maxd = R0, so R1 = R0); the first
  // bisector of n equal items is at pi / n. 200 x 300: min 200, R0 = 100 or nearest(150) div 2.
  struct Case {
    int count;
    int r0;
  };
  for (const Case c : {Case{5, 75}, Case{6, 100}, Case{7, 75}, Case{12, 100}}) {
    QStringList lines;
    for (int i = 0; i < c.count; ++i)
      lines << "1 x";
    std::unique_ptr<TPieFlytt> holder;
    TPieFlytt& chart = MakeChart(holder, 200, 300, lines);
    const QStringList texts = OpsStartingWith(Record(chart, 0, 0), "text");
    ASSERT_EQ(texts.size(), c.count);
    // Every label ends up on its bisector about R0 from the centre (100, 150).
    for (const QString& text : texts) {
      const QStringList parts = text.split(' ');
      const double dx = parts[1].toInt() - 100;
      const double dy = parts[2].toInt() - 150;
      EXPECT_NEAR(std::hypot(dx, dy), c.r0, 2.0) << c.count << " items: " << text.toStdString();
    }
  }
}

TEST(PieFlyttPaint, ColourDepthIsReadWhenColour3IsSet) {
  TestHooksGuard hooks;
  std::unique_ptr<TPieFlytt> holder;
  TPieFlytt& chart = MakeChart(holder, 100, 100, {"1", "1", "1", "1", "1", "1"});
  const auto brushes = [&] { return OpsStartingWith(Record(chart), "brush"); };

  platform::OverrideDisplayBitsPerPixel(8);
  chart.SetColour3(0);
  EXPECT_EQ(TPieFlytt::DisplayBitsPerPixel(), 8);
  // The low set replaces Colour1, 3, 4, 5; Colour2 and Colour6 stay as stored.
  EXPECT_THAT(brushes(),
              ElementsAre("brush solid #008000", "brush solid #ffff00", "brush solid #0080ff",
                          "brush solid #ff0000", "brush solid #0000ff", "brush solid #ffe0ff"));

  // A deeper display is not noticed until Colour3 is set again.
  platform::OverrideDisplayBitsPerPixel(16);
  EXPECT_EQ(OpsStartingWith(Record(chart), "brush")[0], "brush solid #008000");
  chart.SetColour3(0);
  EXPECT_THAT(brushes(),
              ElementsAre("brush solid #64a932", "brush solid #ffff00", "brush solid #75dbf9",
                          "brush solid #ff6666", "brush solid #6666ff", "brush solid #ffe0ff"));
  // Painting overwrote the stored colours.
  EXPECT_EQ(chart.Colour1(), platform::RgbColour(100, 169, 50));
  EXPECT_EQ(chart.Colour3(), platform::RgbColour(117, 219, 249));
}

TEST(PieFlyttPaint, NewValuesReplaceTheOldOnesCompletely) {
  std::unique_ptr<TPieFlytt> holder;
  TPieFlytt& chart = MakeChart(holder, 291, 291, {"60 60%", "40 40%"});
  chart.LoadValues(QStringList{"100 100%"});
  const QStringList ops = Record(chart);
  EXPECT_THAT(OpsStartingWith(ops, "pie"), ::testing::SizeIs(1));
  EXPECT_THAT(OpsStartingWith(ops, "text"), ElementsAre("text 36 135 100%"));
}
