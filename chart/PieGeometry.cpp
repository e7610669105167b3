#include "chart/PieGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QRect>

#include "common/Rounding.h"

namespace chart {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Sector boundaries are passed to the pie primitive as points this far out, outside the control.
constexpr double kBoundaryRadius = 1000;
constexpr double kSkipSectorSweep = 0.15;
constexpr double kSkipLabelSweep = 0.13;
constexpr int kColourCount = 6;

int Inset(QSize size) {
  return RoundHalfEvenToInt(size.width() * 0.1);
}

// Each item's start and end angle, or nothing when the values make no drawable pie: a total that
// is not positive and finite, or an angle beyond the range of a double (values that overflow
// when scaled or summed, such as 1e300 beside -1e300). A sweep whose product overflows on the way
// is taken as the plain ratio: one item of 1.7e308 alone fills the pie.
struct ItemAngles {
  double start;
  double sweep;
  double end;
};
std::optional<std::vector<ItemAngles>> AnglesOf(const std::vector<double>& values, double total) {
  if (!(total > 0) || !std::isfinite(total) || values.empty())
    return std::nullopt;
  std::vector<ItemAngles> angles;
  angles.reserve(values.size());
  double start = 0;
  for (const double value : values) {
    double sweep = kTwoPi * value / total;
    if (!std::isfinite(sweep))
      sweep = kTwoPi * (value / total);
    const double end = start + sweep;
    if (!std::isfinite(end))
      return std::nullopt;
    angles.push_back(ItemAngles{start, sweep, end});
    start = end;
  }
  return angles;
}

}  // namespace

QPoint PointAt(QPoint centre, double theta, double radius) {
  return QPoint(centre.x() + RoundHalfEvenToInt(radius * std::cos(theta)),
                centre.y() - RoundHalfEvenToInt(radius * std::sin(theta)));
}

QPoint ChartCentre(QSize size) {
  return QPoint(size.width() / 2, size.height() / 2);
}

std::vector<SectorDraw> PlanSectors(QSize size, const std::vector<double>& values, double total) {
  std::vector<SectorDraw> sectors;
  const std::optional<std::vector<ItemAngles>> angles = AnglesOf(values, total);
  if (!angles)
    return sectors;
  const QPoint centre = ChartCentre(size);
  const int w = size.width();
  const int h = size.height();
  const int inset = Inset(size);

  // The shift of the sectors in the first colour, computed once from the first item: with values
  // that add up to 100 its direction is the first sector's bisector.
  const double firstValue = values.front();
  const double shiftAngle = firstValue / 100 * std::numbers::pi;
  const double shiftDistance = w * 0.1 / 2;
  const int dx = RoundHalfEvenToInt(std::cos(shiftAngle) * shiftDistance);
  const int dy = RoundHalfEvenToInt(std::sin(shiftAngle) * shiftDistance);

  QPoint previous(centre.x() + static_cast<int>(kBoundaryRadius), centre.y());
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const auto [start, sweep, end] = (*angles)[static_cast<std::size_t>(i)];
    const QPoint next = PointAt(centre, end, kBoundaryRadius);
    const int colourIndex = i % kColourCount;
    if (!(previous == next && sweep <= kSkipSectorSweep)) {
      SectorDraw sector;
      sector.item = i;
      sector.colourIndex = colourIndex;
      if (colourIndex == 0) {
        sector.box = PieBox{inset + dx, inset - dy, w + dx - inset, h - dy - inset};
        const QPoint shift(dx, -dy);
        sector.from = previous + shift;
        sector.to = next + shift;
        if (firstValue < 0)
          std::swap(sector.from, sector.to);
      } else {
        sector.box = PieBox{inset, inset, w - inset, h - inset};
        sector.from = previous;
        sector.to = next;
      }
      sectors.push_back(sector);
    }
    previous = next;
  }
  return sectors;
}

namespace {

// A label's box on its bisector `mid` at radius r: centred on the point there.
QRect LabelBoxAt(QPoint centre, double mid, double radius, QSize extent) {
  const QPoint at = PointAt(centre, mid, radius);
  return QRect(QPoint(at.x() - extent.width() / 2, at.y() - extent.height() / 2), extent);
}

// Whether the box, widened by `gap` on every side, meets any of the others.
bool OverlapsAny(const QRect& box, const std::vector<QRect>& others, int gap = 0) {
  const QRect widened = box.adjusted(-gap, -gap, gap, gap);
  return std::any_of(others.begin(), others.end(),
                     [&widened](const QRect& other) { return widened.intersects(other); });
}

}  // namespace

std::vector<LabelDraw> PlanLabels(QSize size, const std::vector<double>& values,
                                  const std::vector<QString>& labels, double total,
                                  const TextMeasure& measure) {
  std::vector<LabelDraw> placed;
  const std::optional<std::vector<ItemAngles>> angles = AnglesOf(values, total);
  if (!angles)
    return placed;
  const QPoint centre = ChartCentre(size);
  const int m = std::min(size.width(), size.height());
  // The colour cycle after the sector pass is back at its start exactly when the item count is a
  // multiple of six; then the labels go out to the full half size.
  const bool cycleComplete = values.size() % kColourCount == 0;
  const int r0 = cycleComplete ? m / 2 : RoundHalfEvenToInt(m * 0.75) / 2;

  // Each label on its bisector, with its radius and extent for the separation below.
  struct Planned {
    double mid;
    double radius;
    QSize extent;
  };
  std::vector<Planned> plans;
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const auto [start, sweep, end] = (*angles)[static_cast<std::size_t>(i)];
    const QString& label = labels.at(i);
    if (sweep > kSkipLabelSweep && !label.isEmpty()) {
      const QSize extent = measure(label);
      const int hw = extent.width() / 2;
      const int hh = extent.height() / 2;
      const double mid = (start + end) / 2;
      const QPoint first = PointAt(centre, mid, r0);
      int maxd = 0;
      for (const QPoint corner :
           {QPoint(first.x() - hw, first.y() - hh), QPoint(first.x() + hw, first.y() - hh),
            QPoint(first.x() - hw, first.y() + hh), QPoint(first.x() + hw, first.y() + hh)}) {
        const double ddx = corner.x() - centre.x();
        const double ddy = corner.y() - centre.y();
        maxd = std::max(maxd, RoundHalfEvenToInt(std::sqrt(ddx * ddx + ddy * ddy)));
      }
      // Pulled in so that the farthest corner ends up about R0 from the centre.
      const double r1 = 2.0 * r0 - maxd;
      const QPoint pulled = PointAt(centre, mid, r1);
      placed.push_back(LabelDraw{i, QPoint(pulled.x() - hw, pulled.y() - hh)});
      plans.push_back(Planned{mid, r1, extent});
    }
  }

  // Labels of small neighbouring sectors can fall on one another. A label that collides with one
  // placed before it moves along its own bisector to the nearest radius where it is clear of
  // them by a quarter of its height, so that two labels never read as one, and inside the
  // control; the others keep their places exactly.
  std::vector<QRect> boxes;
  const QRect control(QPoint(0, 0), size);
  for (std::size_t n = 0; n < placed.size(); ++n) {
    QRect box(placed[n].topLeft, plans[n].extent);
    if (OverlapsAny(box, boxes)) {
      const int gap = plans[n].extent.height() / 4;
      const int reach = std::max(size.width(), size.height());
      for (int step = 1; step <= reach; ++step) {
        const QRect outward =
            LabelBoxAt(centre, plans[n].mid, plans[n].radius + step, plans[n].extent);
        const QRect inward =
            LabelBoxAt(centre, plans[n].mid, plans[n].radius - step, plans[n].extent);
        if (control.contains(outward) && !OverlapsAny(outward, boxes, gap)) {
          box = outward;
          break;
        }
        if (plans[n].radius - step >= 0 && control.contains(inward) &&
            !OverlapsAny(inward, boxes, gap)) {
          box = inward;
          break;
        }
      }
      placed[n].topLeft = box.topLeft();
    }
    boxes.push_back(box);
  }
  return placed;
}

double PressAngle(int dx, int dy) {
  double angle;
  if (dx == 0)
    angle = dy >= 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  else if (dy == 0)
    angle = dx < 0 ? std::numbers::pi : 0;
  else
    angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
  if (angle < 0)
    angle += kTwoPi;
  return angle;
}

std::optional<int> HitItem(QSize size, const std::vector<double>& values, double total, int x,
                           int y) {
  const std::optional<std::vector<ItemAngles>> angles = AnglesOf(values, total);
  if (!angles)
    return std::nullopt;
  const QPoint centre = ChartCentre(size);
  const int dx = x - centre.x();
  const int dy = centre.y() - y;
  const double angle = PressAngle(dx, dy);

  // The press counts when it is nearer to the centre than the pie's edge in its direction.
  const int inset = Inset(size);
  const double a = (size.width() - 2.0 * inset) / 2;
  const double b = (size.height() - 2.0 * inset) / 2;
  if (a <= 0 || b <= 0)
    return std::nullopt;
  const double distance = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
  const double edge = a * b / std::hypot(b * std::cos(angle), a * std::sin(angle));
  if (!(distance < edge))
    return std::nullopt;

  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const ItemAngles& item = (*angles)[static_cast<std::size_t>(i)];
    if (item.start < angle && angle < item.end)
      return i;
  }
  return std::nullopt;
}

}  // namespace chart
