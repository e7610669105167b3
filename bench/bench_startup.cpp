// Speed of the main window, measured two ways:
//  1. Start-up: wall time from starting a process to the first paint of its window, and the
//     process's peak resident memory until then, for the program itself (odontorisco, the
//     splash's closing timer playing no part) and for a bare Qt Widgets window holding one label
//     (bench_startup_bare), also as large as the main window, and that one again after a window of
//     the splash's size (the toolkit's own cost of the first screen's two windows). All are
//     measured alike as whole processes: a probe library preloaded into each reports the first
//     frame and ends it, and the peak resident memory is the operating system's account of the
//     ended child (wait4's ru_maxrss, which /usr/bin/time -v reports as its maximum resident set
//     size). The programs alternate so that all see the same machine. bench_startup_steps shows
//     where the program's own start-up spends both.
//  2. Repaint: Google Benchmark of one click on a spin arrow until the chart has been repainted.
//
// Run under the display to measure (e.g. xvfb-run -a -s "-screen 0 1280x1024x24").
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "ChildProcess.h"
#include "PaintCounter.h"
#include "WidgetBenchmarks.h"

#include "app/controls/SpinButton.h"
#include "app/window/My_pie.h"
#include "chart/PieFlytt.h"
#include "model/RiskModel.h"
#include "platform/Fonts.h"

extern char** environ;

namespace {

// One start of a program: milliseconds from spawning it to its first paint, and its peak
// resident memory in MiB; a negative time on failure.
struct Start {
  double ms = -1;
  double peakMiB = 0;
};

// Starts the program with the probe preloaded and watching the named window (any window for an
// empty name) until the probe's "painted" line, and waits for its end.
Start TimeOneStart(const std::string& program, const std::string& window,
                   const char* argument = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    env.emplace_back(*e);
  env.push_back(std::string("LD_PRELOAD=") + PROBE_LIBRARY);
  env.push_back("BENCH_STARTUP_WINDOW=" + window);
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
  const auto start = std::chrono::steady_clock::now();
  bench::ChildProcess child(program.c_str(), argv, envp.data());
  if (!child.Started())
    return {};
  const std::string line = child.ReadOutput(true);
  const auto end = std::chrono::steady_clock::now();
  long peakKiB = 0;
  if (!child.WaitForEnd(peakKiB) || line.rfind("painted", 0) != 0)
    return {};
  return {std::chrono::duration<double, std::milli>(end - start).count(), peakKiB / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool CompareStartUp(int rounds) {
  constexpr const char* kSameSize = "--main-window-size";
  constexpr const char* kAfterSplash = "--after-splash";
  std::vector<Start> bare;
  std::vector<Start> bareSameSize;
  std::vector<Start> bareAfterSplash;
  std::vector<Start> app;
  // Warm the caches once, unmeasured.
  TimeOneStart(BARE_PROGRAM, "Bare");
  TimeOneStart(ODONTORISCO_PROGRAM, "Form1");
  for (int i = 0; i < rounds; ++i) {
    const Start b = TimeOneStart(BARE_PROGRAM, "Bare");
    const Start a = TimeOneStart(ODONTORISCO_PROGRAM, "Form1");
    const Start s = TimeOneStart(BARE_PROGRAM, "Bare", kSameSize);
    const Start f = TimeOneStart(BARE_PROGRAM, "Bare", kAfterSplash);
    if (b.ms < 0 || a.ms < 0 || s.ms < 0 || f.ms < 0) {
      std::fprintf(stderr, "a start-up run failed\n");
      return false;
    }
    bare.push_back(b);
    app.push_back(a);
    bareSameSize.push_back(s);
    bareAfterSplash.push_back(f);
  }
  const auto times = [](const std::vector<Start>& runs) {
    std::vector<double> ms;
    ms.reserve(runs.size());
    for (const Start& run : runs)
      ms.push_back(run.ms);
    return ms;
  };
  const auto peaks = [](const std::vector<Start>& runs) {
    std::vector<double> mib;
    mib.reserve(runs.size());
    for (const Start& run : runs)
      mib.push_back(run.peakMiB);
    return mib;
  };
  const auto line = [&](const char* what, const std::vector<Start>& runs) {
    const std::vector<double> ms = times(runs);
    const std::vector<double> mib = peaks(runs);
    std::printf("  %-40s %7.1f ms (min %5.1f) %7.1f MiB (min %4.1f)\n", what, Median(ms),
                *std::min_element(ms.begin(), ms.end()), Median(mib),
                *std::min_element(mib.begin(), mib.end()));
  };
  std::printf("Start-up to first paint and peak resident memory, median of %d runs each:\n",
              rounds);
  line("bare Qt window with one label", bare);
  line("the same, as large as the main window", bareSameSize);
  line("the same, after a window of the splash", bareAfterSplash);
  line("Odontorisco main window", app);
  const auto ratios = [&](const char* what, const std::vector<Start>& base, const char* target) {
    std::printf("  main window / %-33s %5.2f in time, %5.2f in memory%s\n", what,
                Median(times(app)) / Median(times(base)), Median(peaks(app)) / Median(peaks(base)),
                target);
  };
  ratios("bare label:", bare, "  (targets 1.25, 1.20)");
  ratios("bare of its size:", bareSameSize, "");
  ratios("bare of its size after a splash:", bareAfterSplash, "");
  std::printf("\n");
  return true;
}

void BM_SpinClickToRepaintedChart(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    state.SkipWithError("the main window was not exposed");
    return;
  }
  // Seven scores: the chart is shown.
  for (int k = 1; k <= 6; ++k)
    form.SpinButton(k)->UpClick();
  PaintCounter counter;
  form.PieFlytt1()->installEventFilter(&counter);
  QCoreApplication::processEvents();

  bool up = true;
  for (auto _ : state) {
    const int before = counter.paints;
    TSpinArrow* arrow = up ? form.SpinButton(1)->UpButton() : form.SpinButton(1)->DownButton();
    QTest::mouseClick(arrow, Qt::LeftButton);
    while (counter.paints == before)
      QCoreApplication::processEvents();
    up = !up;
  }
}
BENCHMARK(BM_SpinClickToRepaintedChart)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!CompareStartUp(51))
    return 1;

  return RunWidgetBenchmarks(argc, argv, BenchPlatform::AsChosen);
}
