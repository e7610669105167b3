// Speed of the simulation of preventive measures: one change of a target until the "Meta"
// diagram has been repainted (as the window does it, through the event loop), and until the
// whole window, both diagrams and every bar included, has been repainted; and the model's part
// alone (the result for the targets, the levers when the window opens).
//
// Run under the display to measure (e.g. xvfb-run -a -s "-screen 0 1280x1024x24").
#include <QCoreApplication>
#include <QSpinBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include "PaintCounter.h"
#include "WidgetBenchmarks.h"

#include "app/simulation/LeverBar.h"
#include "app/simulation/Simulation.h"
#include "chart/PieFlytt.h"
#include "model/Simulation.h"

namespace {

// A patient in the middle of the scale: every bar has a length, the pies five labels.
RiskModel::Scenario Patient() {
  RiskModel::Scenario now;
  const char* scores = "2122222111";
  for (int k = 0; k < kFactorCount; ++k)
    now.scores[k] = std::string(1, scores[k]);
  now.country = 1;
  now.group = 1;
  return now;
}

// The window shown with the patient loaded, its first target focused.
class OpenSimulation {
 public:
  OpenSimulation() {
    window.Load(Patient());
    window.show();
    exposed = QTest::qWaitForWindowExposed(&window);
    target = window.SpinEdit(3);
    target->setFocus();
    QCoreApplication::processEvents();
  }
  // One step of the diet contents' target, alternately down and up (2 -> 1 -> 2 ...).
  void Step() {
    QTest::keyClick(target, down ? Qt::Key_Down : Qt::Key_Up);
    down = !down;
  }

  TSimulation window;
  QSpinBox* target = nullptr;
  bool exposed = false;
  bool down = true;
};

void BM_TargetChangeToRepaintedGoal(benchmark::State& state) {
  OpenSimulation open;
  if (!open.exposed) {
    state.SkipWithError("the simulation window was not exposed");
    return;
  }
  PaintCounter counter;
  open.window.PieFlytt2()->installEventFilter(&counter);
  for (auto _ : state) {
    const int before = counter.paints;
    open.Step();
    while (counter.paints == before)
      QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_TargetChangeToRepaintedGoal)->Unit(benchmark::kMicrosecond);

void BM_TargetChangeToRepaintedWindow(benchmark::State& state) {
  OpenSimulation open;
  if (!open.exposed) {
    state.SkipWithError("the simulation window was not exposed");
    return;
  }
  PaintCounter counter;
  int watched = 0;
  for (int k = 1; k <= kFactorCount; ++k) {
    if (TLeverBar* bar = open.window.LeverBar(k)) {
      bar->installEventFilter(&counter);
      ++watched;
    }
  }
  open.window.PieFlytt1()->installEventFilter(&counter);
  open.window.PieFlytt2()->installEventFilter(&counter);
  watched += 2;
  for (auto _ : state) {
    const int before = counter.paints;
    open.Step();
    open.window.repaint();  // everything, at once
    if (counter.paints - before < watched) {
      state.SkipWithError("not every bar and diagram was repainted");
      return;
    }
  }
}
BENCHMARK(BM_TargetChangeToRepaintedWindow)->Unit(benchmark::kMicrosecond);

void BM_ResultForTargets(benchmark::State& state) {
  const RiskModel::Scenario goal = RiskModel::WithScore(Patient(), RiskFactor::DietContents, 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(RiskModel::ResultFor(goal));
}
BENCHMARK(BM_ResultForTargets)->Unit(benchmark::kMicrosecond);

void BM_PreventionLevers(benchmark::State& state) {
  const RiskModel::Scenario now = Patient();
  for (auto _ : state)
    benchmark::DoNotOptimize(RiskModel::PreventionLevers(now));
}
BENCHMARK(BM_PreventionLevers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv, BenchPlatform::AsChosen);
}
