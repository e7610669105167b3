#pragma once

#include <cmath>
#include <string>

// The program's one rounding rule for displayed and printed numbers: the nearest integer, an exact
// half going to the even neighbour. Every place that shows, prints or classifies a rounded value
// goes through this function.
inline long long RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  long long result = static_cast<long long>(floor);
  if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0)))
    ++result;
  return result;
}

// The same rule for device coordinates and other values that fit an int.
inline int RoundHalfEvenToInt(double value) {
  return static_cast<int>(RoundHalfEven(value));
}

// A percentage as the chart's labels and the report show it: rounded by the rule above, in
// decimal, with a minus sign when negative ("45", "7", "100").
inline std::string RoundedPercentText(double percent) {
  return std::to_string(RoundHalfEven(percent));
}
