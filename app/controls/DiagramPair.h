#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;
class TPieFlytt;

// Two diagrams side by side with the main chart's look, each under its heading, and the legend
// of the sectors beside them: the simulation (today and the targets) and the comparison (then
// and now) show their pairs so.
struct DiagramPair {
  TPieFlytt* first = nullptr;   // PieFlytt1, under Label24
  TPieFlytt* second = nullptr;  // PieFlytt2, under Label25
  QLabel* firstHeading = nullptr;
  QLabel* secondHeading = nullptr;
  // The column beside the diagrams that holds the legend, centred in the room left above what
  // the owner adds to it below.
  QBoxLayout* side = nullptr;
};

// The side of each diagram, in pixels: the comparison's, and the simulation's, whose factor table
// needs the room below them.
inline constexpr int kDiagramSide = 270;
inline constexpr int kCompactDiagramSide = 206;

// Adds the pair to `layout` as one row of controls owned by `owner`, the diagrams `pieSide`
// pixels square; the legend's swatches are Shape1..Shape5 and its captions Label26..Label30.
DiagramPair AddDiagramPair(QWidget& owner, QBoxLayout& layout, const QString& firstHeading,
                           const QString& secondHeading, int pieSide = kDiagramSide);
