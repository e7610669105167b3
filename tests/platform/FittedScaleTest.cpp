// The display scale at which a window (908 x 680 pixels of screen at scale 1) opens.
#include <QSize>

#include <gtest/gtest.h>

#include "platform/Application.h"

namespace {

TEST(FittedScale, TheDisplaysScaleWhereTheWindowFitsElseTheLargestScaleThatDoes) {
  const QSize window(908, 680);
  const struct {
    double display;
    QSize available;  // device pixels
    double expected;
  } cases[] = {
      {1, {1024, 768}, 1},               // the designed case: nothing changes
      {1.25, {1366, 768}, 768.0 / 680},  // a laptop at 125 %: as high as the screen allows
      {1.5, {1366, 768}, 768.0 / 680},
      {2, {1366, 768}, 768.0 / 680},
      {1.5, {1024, 768}, 1024.0 / 908},  // here the width is the narrower bound
      {1.5, {1920, 1080}, 1.5},          // fits as the display has it
      {2, {1920, 1080}, 1080.0 / 680},
      {2, {1280, 1024}, 1280.0 / 908},
      {1.3, {1280, 1024}, 1.3},
      {3, {2560, 1440}, 1440.0 / 680},
      {2, {2560, 1440}, 2},
      {1, {800, 600}, 1},  // below the designed screen: the window's own rules apply
      {0.8, {800, 600}, 0.8},
      {1.25, {900, 700}, 1},  // never below 1
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(platform::FittedScale(c.display, c.available, window), c.expected)
        << c.display << " on " << c.available.width() << "x" << c.available.height();
}

}  // namespace
