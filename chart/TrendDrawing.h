#pragma once

#include <array>
#include <vector>

#include <QRect>

#include "chart/TrendGeometry.h"
#include "common/Colour.h"
#include "common/Sectors.h"

namespace platform {
class Canvas;
}

// Drawing a trend's plan (TrendGeometry.h) on a canvas: the same calls on the screen and on the
// printed page.
namespace chart {

// The colours the series are drawn in, by IndexOf(Sector), and whether the marks take their
// black-and-white fills (MarkOf) instead of the series' colours.
struct TrendInk {
  std::array<Colour, kSectorCount> series{};
  bool blackAndWhite = false;
};

// The sectors' colours on a display of the given depth (DisplayColour); colour print is a depth
// of 24.
TrendInk ColourInk(int bitsPerPixel);
// Black lines; the marks' shapes and fills tell the series apart.
TrendInk BlackAndWhiteInk();

// The gridlines' grey.
inline constexpr Colour kGridColour = RgbColour(200, 200, 200);

// Draws the plan: the gridlines, the axes with the ticks, the percentages' and the dates' labels,
// the series' lines, the risk sectors' first, then every visit's marks over them, then the
// legend. The texts are in the canvas's current font, the one the plan was measured in.
void DrawTrend(platform::Canvas& canvas, const TrendPlan& plan, const TrendLengths& lengths,
               const TrendInk& ink);

// Plans the trend of the points inside the area, measured in the canvas's current font, and
// draws it.
void PaintTrend(platform::Canvas& canvas, const std::vector<TrendPoint>& points, QRect area,
                const TrendLengths& lengths, const TrendInk& ink);

}  // namespace chart
