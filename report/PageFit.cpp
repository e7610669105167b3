#include "report/PageFit.h"

#include <algorithm>

namespace report {

int LegendPercentLeft(int left, int width, int dividerRight, int frameInside, int clearance) {
  const int limit = frameInside - clearance;
  if (left + width <= limit)
    return left;
  return std::max(limit - width, dividerRight + clearance);
}

int BlockLeftWithin(int left, int widest, int pageWidth) {
  if (left + widest <= pageWidth)
    return left;
  return std::max(pageWidth - widest, 0);
}

int LeftClearOf(const TextBox& text, const TextBox& other, int gap) {
  if (!Overlap(Grown(text, gap, 0), other))
    return text.left;
  return std::max(std::min(text.left, other.left - gap - text.width), 0);
}

}  // namespace report
