#pragma once

#include <array>
#include <vector>

#include <QString>

#include "common/Sectors.h"
#include "report/DiagramLabels.h"
#include "report/PageScale.h"
#include "report/TextBox.h"

namespace platform {
class Canvas;
}

// The printed diagram: the pie of the five sectors, the chance's sector moved out along its
// bisector, and the percentages around it. The report prints one; the patient's page two.
namespace report {

// How the diagram and its legend tell the sectors apart: hatch patterns or the chart's colours.
enum class PrintColourMode { BlackAndWhite, Colour };

// The fill of a sector's part of the pie and of its legend swatch.
SectorFill FillOf(PrintColourMode mode, Sector sector);

// A rounded percentage as the diagram and its legend print it: "37 %".
QString WithPercentSign(const QString& percentText);

// Where a diagram lies on the page, report units: the pie's centre and radius.
struct DiagramPlace {
  int cx = 0;
  int cy = 0;
  int r = 0;
};

// Two diagrams side by side, as the patient's page and the comparison page print them (report
// units): the pies' radius and centres across, and the distance from a caption's top to its pie's
// centre, room above the pie for the moved-out chance sector and its percentage, which stand
// farthest up.
struct SideBySideDiagrams {
  static constexpr int kPieRadius = 1250;
  static constexpr std::array<int, 2> kCentreX = {2900, 8600};
  static constexpr int kCaptionToCentre = 2650;
};

// What one diagram shows: the model's percentages and their rounded texts, by IndexOf(Sector).
struct DiagramValues {
  std::array<double, kSectorCount> percent{};
  std::array<QString, kSectorCount> percentText;
};

// The values of a diagram of these percentages (by IndexOf(Sector)), each printed rounded half to
// even.
DiagramValues DiagramValuesFor(const std::array<double, kSectorCount>& percent);

// Draws the sectors with a 5-pixel black pen, then leaves the brush clear for the texts that
// follow.
void DrawDiagramSectors(platform::Canvas& canvas, const PageScale& s, const DiagramPlace& place,
                        const DiagramValues& values, PrintColourMode mode);

// The pie's discs in device pixels, the circle and the chance sector's moved-out one: no text
// but the diagram's own percentages may touch them.
std::vector<KeepOff> DiagramDiscs(const PageScale& s, const DiagramPlace& place,
                                  const DiagramValues& values);

// The percentages' face: the canvas is set to it before DrawDiagramPercentages, so that the
// texts they keep clear of can be measured in it too.
void SetDiagramPercentFont(platform::Canvas& canvas);

// Prints the percentages ("37 %") in the canvas's current face around the diagram, each clear
// of the texts in `around`, of the others and of the printable area's edges; returns their boxes.
std::vector<TextBox> DrawDiagramPercentages(platform::Canvas& canvas, const PageScale& s,
                                            const DiagramPlace& place, const DiagramValues& values,
                                            std::vector<TextBox> around);

}  // namespace report
