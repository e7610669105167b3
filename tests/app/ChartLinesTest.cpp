// The chart's input lines: two decimals, the half-to-even integer label, the chance floor.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "app/controls/ChartLines.h"

namespace {

struct LineCase {
  double value;
  const char* line;
};

class ChartLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ChartLineTest, FormatsTwoDecimalsAndTheNearestInteger) {
  EXPECT_EQ(app::ChartLine(GetParam().value), QString::fromLatin1(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Values, ChartLineTest,
                         ::testing::Values(LineCase{37.456, "37.46 37%"},
                                           LineCase{12.5, "12.50 12%"}, LineCase{13.5, "13.50 14%"},
                                           LineCase{99.996, "100.00 100%"},
                                           LineCase{0.0, "0.00 0%"}, LineCase{-1.25, "-1.25 -1%"},
                                           LineCase{1234.5, "1234.50 1234%"}));

// The chart's lines for percentages given in the chart's order: chance, circumstances,
// susceptibility, bacteria, diet.
QStringList ChartLines(double chance, double circumstances, double susceptibility, double bacteria,
                       double diet) {
  std::array<double, kSectorCount> percents{};
  percents[IndexOf(Sector::Chance)] = chance;
  percents[IndexOf(Sector::Circumstances)] = circumstances;
  percents[IndexOf(Sector::Susceptibility)] = susceptibility;
  percents[IndexOf(Sector::Bacteria)] = bacteria;
  percents[IndexOf(Sector::Diet)] = diet;
  return app::ChartLines(percents);
}

TEST(ChartLinesTest, RaisesOnlyTheChanceToHalfAPercentAndKeepsSectorOrder) {
  EXPECT_EQ(ChartLines(-3.2, 0.3, 0.3, 2, 1),
            (QStringList{"0.50 0%", "0.30 0%", "0.30 0%", "2.00 2%", "1.00 1%"}));
  EXPECT_EQ(ChartLines(0.3, 10, 20, 30, 39.7).first(), "0.50 0%");
  EXPECT_EQ(ChartLines(0.5, 10, 20, 30, 39.5).first(), "0.50 0%");
  EXPECT_EQ(ChartLines(50, 1.5, 2.5, 3.5, 42.5),
            (QStringList{"50.00 50%", "1.50 2%", "2.50 2%", "3.50 4%", "42.50 42%"}));
}

}  // namespace
