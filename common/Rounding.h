#pragma once

#include <cmath>
#include <limits>
#include <string>

// The program's one rounding rule for displayed and printed numbers: the nearest integer, an exact
// half going to the even neighbour. Every place that shows, prints or classifies a rounded value
// goes through this function. A value that is not a number rounds to 0; one beyond the range of
// long long, the infinities among them, to the nearer end of that range.
inline long long RoundHalfEven(double value) {
  using Limits = std::numeric_limits<long long>;
  if (std::isnan(value))
    return 0;
  // -2^63 is a double; 2^63 is the first double above the range.
  constexpr double kLowest = static_cast<double>(Limits::min());
  if (value < kLowest)
    return Limits::min();
  if (value >= -kLowest)
    return Limits::max();
  const double floor = std::floor(value);
  const double diff = value - floor;
  long long result = static_cast<long long>(floor);
  if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0)))
    ++result;
  return result;
}

// The same rule for device coordinates and other values that fit an int; beyond its range, the
// nearer end of it.
inline int RoundHalfEvenToInt(double value) {
  using Limits = std::numeric_limits<int>;
  const long long rounded = RoundHalfEven(value);
  if (rounded < Limits::min())
    return Limits::min();
  if (rounded > Limits::max())
    return Limits::max();
  return static_cast<int>(rounded);
}

// A percentage as the chart's labels and the report show it: rounded by the rule above, in
// decimal, with a minus sign when negative ("45", "7", "100").
inline std::string RoundedPercentText(double percent) {
  return std::to_string(RoundHalfEven(percent));
}
