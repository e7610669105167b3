/*
 * Turns panel sizes into positions without touching any widget, so the caller applies the results.
 * The two chart layouts share the centring helpers but differ in their offsets and in the cap on
 * the side, so a change to one does not carry over to the other.
 */
#include "app/window/MainLayout.h"

#include <algorithm>

#include "common/Rounding.h"

namespace app {
namespace {

// Halves round to the even number: heights 400 and 375 give 12.5, then 12, and a top of 13.
int CentredTop(int centralHeight, double itemHeight) {
  return RoundHalfEvenToInt(centralHeight / 2.0 - itemHeight / 2.0) + 1;
}

QPoint NoticePlace(QSize central, QSize legend, QSize notice) {
  const int left = legend.width() +
                   RoundHalfEvenToInt((central.width() - legend.width() + 5) / 2.0) -
                   RoundHalfEvenToInt(notice.width() / 2.0);
  return QPoint(left, CentredTop(central.height(), notice.height()));
}

}  // namespace

CentralLayout CreationLayout(QSize central, QSize legend, QSize notice) {
  CentralLayout layout;
  layout.legendTop = central.height() - legend.height() - 7;
  const int free = central.width() - legend.width();
  // The side is 0.9375 of the free width: 400 gives 375. A negative free width gives 0.
  const int side = std::max(RoundHalfEvenToInt(free * 0.75 * 1.25), 0);
  const int left = free / 2 + legend.width() - side / 2 + 8;
  layout.chart = QRect(left, CentredTop(central.height(), side), side, side);
  layout.notice = NoticePlace(central, legend, notice);
  return layout;
}

CentralLayout ResizeLayout(QSize central, QSize legend, QSize notice, int screenWidth) {
  CentralLayout layout;
  layout.legendTop = central.height() - legend.height() - 7;
  const int free = central.width() - legend.width();
  // Five extra pixels count here: a free width of 400 gives 379.69, rounded to 380, and 600 gives
  // 567, which the cap cuts to 525 or 400.
  int side = RoundHalfEvenToInt((free + 5) * 0.75 * 1.25);
  const int cap = screenWidth > 800 ? 525 : 400;
  side = std::min(side, cap);
  // A central panel narrower than the legend leaves no room: the chart keeps a side of 0.
  side = std::max(side, 0);
  const int left = free / 2 + legend.width() - side / 2;
  layout.chart = QRect(left, CentredTop(central.height(), side), side, side);
  layout.notice = NoticePlace(central, legend, notice);
  return layout;
}

// The box overlaps the legend's right edge by 40 pixels and ends 31 above the outer height.
QPoint ExplanationBoxPlace(int windowOuterHeight, int boxHeight, int legendWidth) {
  return QPoint(legendWidth - 40, windowOuterHeight - boxHeight - 31);
}

AlignedRegions AlignRegions(QSize client, int toolbarHeight, int factorsWidth) {
  const int below = std::max(client.height() - toolbarHeight, 0);
  const int centralWidth = std::max(client.width() - factorsWidth, 0);
  // The factor panel takes what the central width leaves, so the two meet without a gap; a client
  // narrower than factorsWidth goes to it whole.
  return AlignedRegions{
      QRect(0, 0, client.width(), toolbarHeight),
      QRect(centralWidth, toolbarHeight, client.width() - centralWidth, below),
      QRect(0, toolbarHeight, centralWidth, below),
  };
}

}  // namespace app
