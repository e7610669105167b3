// The percentages the output writes: two decimals, rounded from the double's exact value as
// printf's "%.2f" rounds it (a tie to the even hundredth), with the dialect's decimal mark.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "batch/RowAssessment.h"

namespace {

std::string Printed(double value, char decimalMark) {
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string printed(text);
  for (char& c : printed)
    if (c == '.')
      c = decimalMark;
  return printed;
}

std::string Written(double value, char decimalMark) {
  std::string out = "x;";  // appended after what is there
  batch::AppendPercent(value, decimalMark, out);
  return out.substr(2);
}

TEST(PercentText, HardCasesAsPrintfWritesThem) {
  const double cases[] = {0.0,
                          -0.0,
                          100.0,
                          50.0,
                          0.125,
                          0.375,
                          0.625,
                          2.675,
                          1.005,
                          0.005,
                          0.015,
                          99.995,
                          99.994999999999,
                          12.345,
                          -12.345,
                          -0.001,
                          -0.005,
                          0.00499999999999,
                          1e-300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          4503599627370495.5,
                          4503599627370496.0,
                          1e20,
                          -1e20,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double value : cases)
    for (const char mark : {',', '.'})
      EXPECT_EQ(Written(value, mark), Printed(value, mark)) << value;
}

// Every hundredth's half-way point and the doubles beside it, and values spread over the range
// of percentages and beyond.
TEST(PercentText, TiesNeighboursAndSpreadAsPrintfWritesThem) {
  std::size_t differences = 0;
  const auto check = [&differences](double value) {
    if (Written(value, ',') != Printed(value, ',') && ++differences <= 5)
      ADD_FAILURE() << value << ": " << Written(value, ',') << " against " << Printed(value, ',');
  };
  for (int half = 1; half < 20000; half += 2) {
    const double tie = half / 200.0;
    check(tie);
    check(std::nextafter(tie, 0.0));
    check(std::nextafter(tie, 200.0));
    check(-tie);
  }
  std::mt19937_64 random(36);
  std::uniform_real_distribution<double> percent(0.0, 100.0);
  std::uniform_real_distribution<double> power(-30.0, 30.0);
  for (int i = 0; i < 200000; ++i) {
    check(percent(random));
    check(std::pow(2.0, power(random)));
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
