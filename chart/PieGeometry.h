#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QSize>
#include <QString>

// The chart's geometry as pure functions of the control's size and the items, so that painting
// and hit testing share one computation. Angles are radians counterclockwise from three o'clock
// as seen on the screen; "nearest" rounds halves to even.
namespace chart {

// Box of a pie call: right and bottom exclusive.
struct PieBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const PieBox&, const PieBox&) = default;
};

// One pie call of the sector pass.
struct SectorDraw {
  int item = 0;         // index into the items
  int colourIndex = 0;  // 0..5: drawn in Colour(colourIndex + 1)
  PieBox box;
  QPoint from;  // the sector runs counterclockwise from the ray through `from` to the ray
  QPoint to;    // through `to`
};

// One label of the label pass, placed by its top-left corner.
struct LabelDraw {
  int item = 0;
  QPoint topLeft;
};

// The point at angle theta and radius r from (cx, cy): (cx + nearest(r cos), cy - nearest(r sin)).
QPoint PointAt(QPoint centre, double theta, double radius);

// The centre (width div 2, height div 2).
QPoint ChartCentre(QSize size);

// The sectors drawn for the items, in order; items whose sector is not drawn (equal boundary
// points and a sweep of at most 0.15) are absent but still take their place in the colour cycle.
// Values that make no finite angles (a total that is not finite, ratios beyond the double range)
// draw nothing; here and below, every angle computed with is finite.
std::vector<SectorDraw> PlanSectors(QSize size, const std::vector<double>& values, double total);

// The labels drawn for the items, in order; an item with an empty label or a sweep of at most
// 0.13 has none. `measure` gives a label's width and height in the label font. Each label sits on
// its sector's bisector, pulled in until its farthest corner is about R0 from the centre; a label
// whose box would overlap a label before it moves along its bisector to the nearest radius where
// it is clear of them by a quarter of its height and inside the control, and only then.
using TextMeasure = std::function<QSize(const QString& text)>;
std::vector<LabelDraw> PlanLabels(QSize size, const std::vector<double>& values,
                                  const std::vector<QString>& labels, double total,
                                  const TextMeasure& measure);

// The angle of the vector (dx, dy), y pointing up, moved into [0, 2 pi).
double PressAngle(int dx, int dy);

// The item under a press at (x, y) in control coordinates: the press must lie inside the pie's
// ellipse and strictly inside an item's angular interval. Nothing on a boundary or outside.
std::optional<int> HitItem(QSize size, const std::vector<double>& values, double total, int x,
                           int y);

}  // namespace chart
