// Speed of the trend of a patient's visits: the widget with 50 visits repainted on the screen
// (from the event to the painted frame's pixels, as a chosen patient's trend shows), its drawing
// alone on an image, and the plan alone.
//
// Run under the display to measure (e.g. xvfb-run -a -s "-screen 0 1280x1024x24").
#include <chrono>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>

#include <benchmark/benchmark.h>

#include "PaintCounter.h"
#include "WidgetBenchmarks.h"

#include "chart/TrendGeometry.h"
#include "chart/TrendView.h"
#include "platform/QPainterCanvas.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// 50 visits three to twelve months apart, the chance climbing with some ups and downs.
std::vector<chart::TrendPoint> FiftyVisits() {
  std::vector<chart::TrendPoint> points;
  sys_days day = sys_days(year(2001) / 3 / 12);
  for (int k = 0; k < 50; ++k) {
    const double chance = 25 + k + (k % 4) * 3;
    const double rest = 100 - chance;
    points.push_back(chart::TrendPoint{year_month_day(day),
                                       {chance, rest * 0.3, rest * 0.3, rest * 0.25, rest * 0.15}});
    day += days(90 + (k * 53) % 270);
  }
  return points;
}

// The widget at the size the patients' window gives it.
constexpr QSize kViewSize(640, 300);

void BM_TrendRepainted(benchmark::State& state) {
  TrendView view;
  view.resize(kViewSize);
  view.SetPoints(FiftyVisits());
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) {
    state.SkipWithError("the trend was not exposed");
    return;
  }
  PaintCounter counter;
  view.installEventFilter(&counter);
  for (auto _ : state) {
    const int before = counter.paints;
    view.repaint();
    if (counter.paints == before) {
      state.SkipWithError("the trend was not repainted");
      return;
    }
  }
}
BENCHMARK(BM_TrendRepainted)->Unit(benchmark::kMicrosecond);

void BM_TrendDrawnOnImage(benchmark::State& state) {
  TrendView view;
  view.resize(kViewSize);
  view.SetPoints(FiftyVisits());
  QImage image(kViewSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    platform::QPainterCanvas canvas(painter);
    view.PaintOn(canvas);
  }
}
BENCHMARK(BM_TrendDrawnOnImage)->Unit(benchmark::kMicrosecond);

void BM_TrendPlanned(benchmark::State& state) {
  const std::vector<chart::TrendPoint> points = FiftyVisits();
  const auto measure = [](const QString& text) {
    return QSize(7 * static_cast<int>(text.size()), 12);
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(chart::PlanTrend(points, QRect(QPoint(0, 0), kViewSize),
                                              TrendView::ScreenLengths(), measure));
}
BENCHMARK(BM_TrendPlanned)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv, BenchPlatform::AsChosen);
}
