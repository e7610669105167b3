#include "platform/HatchPattern.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kScreenSpacing = 8;

void AddHorizontal(std::vector<QLineF>& lines, const QRectF& area, int spacing) {
  for (long long k = static_cast<long long>(std::floor(area.top() / spacing));
       k * spacing <= area.bottom(); ++k) {
    const double y = static_cast<double>(k * spacing);
    lines.emplace_back(area.left(), y, area.right(), y);
  }
}

void AddVertical(std::vector<QLineF>& lines, const QRectF& area, int spacing) {
  for (long long k = static_cast<long long>(std::floor(area.left() / spacing));
       k * spacing <= area.right(); ++k) {
    const double x = static_cast<double>(k * spacing);
    lines.emplace_back(x, area.top(), x, area.bottom());
  }
}

// Lines x + y = c ("/" on the screen, rising to the right).
void AddRising(std::vector<QLineF>& lines, const QRectF& area, int spacing) {
  const double low = area.left() + area.top();
  const double high = area.right() + area.bottom();
  for (long long k = static_cast<long long>(std::floor(low / spacing)); k * spacing <= high; ++k) {
    const double c = static_cast<double>(k * spacing);
    lines.emplace_back(c - area.top(), area.top(), c - area.bottom(), area.bottom());
  }
}

// Lines y - x = c ("\" on the screen, falling to the right).
void AddFalling(std::vector<QLineF>& lines, const QRectF& area, int spacing) {
  const double low = area.top() - area.right();
  const double high = area.bottom() - area.left();
  for (long long k = static_cast<long long>(std::floor(low / spacing)); k * spacing <= high; ++k) {
    const double c = static_cast<double>(k * spacing);
    lines.emplace_back(area.top() - c, area.top(), area.bottom() - c, area.bottom());
  }
}

}  // namespace

int HatchSpacing(int dotsPerInch) {
  return std::max(kScreenSpacing, static_cast<int>(std::lround(dotsPerInch / kMillimetresPerInch)));
}

int HatchLineWidth(int dotsPerInch) {
  return std::max(1, dotsPerInch / 300);
}

std::vector<QLineF> HatchLines(BrushKind kind, const QRectF& area, int spacing) {
  std::vector<QLineF> lines;
  if (spacing <= 0 || area.isEmpty())
    return lines;
  switch (kind) {
    case BrushKind::Solid:
    case BrushKind::Clear:
      break;
    case BrushKind::Horizontal:
      AddHorizontal(lines, area, spacing);
      break;
    case BrushKind::Vertical:
      AddVertical(lines, area, spacing);
      break;
    case BrushKind::Cross:
      AddHorizontal(lines, area, spacing);
      AddVertical(lines, area, spacing);
      break;
    case BrushKind::BDiagonal:
      AddRising(lines, area, spacing);
      break;
    case BrushKind::FDiagonal:
      AddFalling(lines, area, spacing);
      break;
    case BrushKind::DiagCross:
      AddRising(lines, area, spacing);
      AddFalling(lines, area, spacing);
      break;
  }
  return lines;
}

}  // namespace platform
