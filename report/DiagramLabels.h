#pragma once

#include <vector>

#include "report/PageScale.h"
#include "report/TextBox.h"

// Where the report's diagram prints its percentages. Each label has its place on a ray from a
// reference point beside the pie, along its sector's middle; a label stays exactly there unless
// its box would overlap another printed text, another label or the printable area's edge. Only
// then it moves, to the nearest clear place along its ray or beside it; labels of sectors too
// small to hold them are spread apart from one another, keeping the sectors' order.
namespace report {

// One percentage of the diagram, as its place is defined in report units, with its box's
// extent as the printer canvas measured its text (device pixels).
struct DiagramLabel {
  double angle = 0;     // radians, counterclockwise from three o'clock
  double distance = 0;  // from the reference point, report units
  double stretch = 1;   // a further factor on the distance (the chance label's 1.2)
  int width = 0;
  int height = 0;
};

// An ellipse in device pixels: a disc of the pie, which a moved label keeps off.
struct KeepOff {
  double cx = 0;
  double cy = 0;
  double rx = 0;
  double ry = 0;
};

// Everything around the labels.
struct DiagramScene {
  PageScale scale;
  double originX = 0;  // the labels' reference point, report units
  double originY = 0;
  int pageWidth = 0;  // printable area, device pixels
  int pageHeight = 0;
  std::vector<TextBox> texts;  // the other texts printed on the page
  std::vector<KeepOff> pie;
  double clearance = 0;  // report units a moved label keeps from everything else
};

// The box of a label set at the given angle and distance:
// (round((cos(angle) × distance × stretch + originX) × sx),
//  round((originY − sin(angle) × distance × stretch) × sy)).
TextBox LabelBox(const DiagramLabel& label, const DiagramScene& scene, double angle,
                 double distance);

// The labels' boxes, the labels given in the order of their sectors counterclockwise from three
// o'clock, so that their angles increase. A label that collides with nothing keeps the box of
// its own angle and distance exactly.
std::vector<TextBox> PlaceDiagramLabels(const std::vector<DiagramLabel>& labels,
                                        const DiagramScene& scene);

}  // namespace report
