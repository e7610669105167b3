#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Placement of the main window's central elements: the legend panel's top, the square chart and
// the notice panel, from the sizes of the central panel, the legend and the notice. Pure
// arithmetic, shared by the window's creation and its resize handler.
namespace app {

struct CentralLayout {
  int legendTop = 0;
  QRect chart;  // square: width == height
  QPoint notice;
};

// The first placement, while the window is being created.
CentralLayout CreationLayout(QSize central, QSize legend, QSize notice);
// The placement after each resize of the central panel; the chart's side is capped by the
// screen's width (525 on screens wider than 800 pixels, 400 otherwise).
CentralLayout ResizeLayout(QSize central, QSize legend, QSize notice, int screenWidth);

// The explanation box of the circumstances row: its top-left corner in the window, from the
// window's outer height, the box's height and the legend panel's width.
QPoint ExplanationBoxPlace(int windowOuterHeight, int boxHeight, int legendWidth);

// Where the aligned regions of a client area go: the toolbar along the top, the factor panel
// along the right below it, the central panel in the rest.
struct AlignedRegions {
  QRect toolbar;
  QRect factors;
  QRect central;
};
AlignedRegions AlignRegions(QSize client, int toolbarHeight, int factorsWidth);

}  // namespace app
