#pragma once

#include <cmath>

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
