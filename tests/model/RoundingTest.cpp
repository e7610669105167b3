#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/Rounding.h"

namespace {

using LongLimits = std::numeric_limits<long long>;
using IntLimits = std::numeric_limits<int>;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::vector<std::pair<double, long long>> cases = {
      {0.5, 0},   {1.5, 2}, {2.5, 2},  {-0.5, 0},    {-1.5, -2},
      {-2.5, -2}, {2.4, 2}, {2.6, 3},  {-2.6, -3},   {44.5, 44},
      {45.5, 46}, {0.0, 0}, {-0.0, 0}, {1e15, 1e15}, {0.49999999999999994, 0},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

// A value that is not a number, or lies beyond the integer's range, still has a defined result
// (the undefined conversion of such a double to an integer is what the sanitizer reports).
TEST(Rounding, NonFiniteAndHugeValuesHaveDefinedResults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<double, long long>> wide = {
      {nan, 0},
      {-nan, 0},
      {inf, LongLimits::max()},
      {-inf, LongLimits::min()},
      {1e300, LongLimits::max()},
      {-1e300, LongLimits::min()},
      {9223372036854775808.0, LongLimits::max()},   // 2^63
      {-9223372036854775808.0, LongLimits::min()},  // -2^63, in range
  };
  for (const auto& [value, expected] : wide)
    EXPECT_EQ(RoundHalfEven(value), expected) << value;

  const std::vector<std::pair<double, int>> narrow = {
      {nan, 0},
      {inf, IntLimits::max()},
      {-inf, IntLimits::min()},
      {3e9, IntLimits::max()},
      {-3e9, IntLimits::min()},
      {2147483646.5, 2147483646},
  };
  for (const auto& [value, expected] : narrow)
    EXPECT_EQ(RoundHalfEvenToInt(value), expected) << value;
  EXPECT_EQ(RoundedPercentText(nan), "0");
}

}  // namespace
