#pragma once

#include <QLineF>
#include <QRectF>
#include <vector>

#include "platform/Canvas.h"

// Hatch lines of a brush kind, laid out for a device resolution.
namespace platform {

// Distance between neighbouring hatch lines in device pixels: 8 on a screen, as the classic
// patterns have, and about a millimetre on a finer device (47 at 1200 dpi).
int HatchSpacing(int dotsPerInch);
// Width of a hatch line in device pixels: 1 on a screen, 4 at 1200 dpi.
int HatchLineWidth(int dotsPerInch);

// The hatch lines that cover `area` for the kind, on a grid anchored at the device origin so that
// neighbouring shapes' hatching lines up. Empty for the solid and clear kinds.
std::vector<QLineF> HatchLines(BrushKind kind, const QRectF& area, int spacing);

}  // namespace platform
