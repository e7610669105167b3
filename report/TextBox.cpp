#include "report/TextBox.h"

#include <algorithm>

namespace report {

bool Overlap(const TextBox& a, const TextBox& b) {
  return std::max(a.left, b.left) < std::min(a.Right(), b.Right()) &&
         std::max(a.top, b.top) < std::min(a.Bottom(), b.Bottom());
}

bool InsidePage(const TextBox& box, int pageWidth, int pageHeight) {
  return box.left >= 0 && box.top >= 0 && box.Right() <= pageWidth && box.Bottom() <= pageHeight;
}

TextBox Grown(const TextBox& box, int dx, int dy) {
  return TextBox{box.left - dx, box.top - dy, box.width + 2 * dx, box.height + 2 * dy};
}

}  // namespace report
