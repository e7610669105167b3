// Speed of the main window, measured two ways:
//  1. Start-up: wall time from starting a process to the first paint of its window, for the
//     program itself (odontorisco, the splash's closing timer playing no part) and for a bare Qt
//     Widgets window holding one label (bench_startup_bare). Both are timed alike as whole
//     processes: a probe library preloaded into each reports the first frame and ends it. The
//     two alternate so that both see the same machine.
//  2. Repaint: Google Benchmark of one click on a spin arrow until the chart has been repainted.
//
// Run under the display to measure (e.g. xvfb-run -a -s "-screen 0 1280x1024x24").
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "PaintCounter.h"

#include "app/My_pie.h"
#include "app/SpinButton.h"
#include "chart/PieFlytt.h"
#include "model/RiskModel.h"
#include "platform/Fonts.h"

extern char** environ;

namespace {

// Milliseconds from spawning the program, with the probe preloaded and watching the named
// window (any window for an empty name), to the probe's "painted" line; -1 on failure.
double TimeOneStart(const std::string& program, const std::string& window,
                    const char* argument = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    env.emplace_back(*e);
  env.push_back(std::string("LD_PRELOAD=") + PROBE_LIBRARY);
  env.push_back("BENCH_STARTUP_WINDOW=" + window);
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return -1;
  }
  std::string line;
  char buffer[64];
  ssize_t n = 0;
  while (line.find('\n') == std::string::npos && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    line.append(buffer, static_cast<std::size_t>(n));
  const auto end = std::chrono::steady_clock::now();
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (line.rfind("painted", 0) != 0)
    return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool CompareStartUp(int rounds) {
  constexpr const char* kSameSize = "--main-window-size";
  std::vector<double> bare;
  std::vector<double> bareSameSize;
  std::vector<double> app;
  // Warm the caches once, unmeasured.
  TimeOneStart(BARE_PROGRAM, "");
  TimeOneStart(ODONTORISCO_PROGRAM, "Form1");
  for (int i = 0; i < rounds; ++i) {
    const double b = TimeOneStart(BARE_PROGRAM, "");
    const double a = TimeOneStart(ODONTORISCO_PROGRAM, "Form1");
    const double s = TimeOneStart(BARE_PROGRAM, "", kSameSize);
    if (b < 0 || a < 0 || s < 0) {
      std::fprintf(stderr, "a start-up run failed\n");
      return false;
    }
    bare.push_back(b);
    app.push_back(a);
    bareSameSize.push_back(s);
  }
  const double appMedian = Median(app);
  auto line = [](const char* what, const std::vector<double>& runs) {
    std::printf("  %-44s %7.1f ms (min %.1f)\n", what, Median(runs),
                *std::min_element(runs.begin(), runs.end()));
  };
  std::printf("Start-up to first paint, median of %d runs each:\n", rounds);
  line("bare Qt window with one label", bare);
  line("the same, as large as the main window", bareSameSize);
  line("Odontorisco main window", app);
  std::printf("  ratio main window / bare label:              %7.2f (target at most 1.30)\n",
              appMedian / Median(bare));
  std::printf("  ratio main window / bare window of its size: %7.2f\n\n",
              appMedian / Median(bareSameSize));
  return true;
}

void BM_SpinClickToRepaintedChart(benchmark::State& state) {
  RiskModel::Reset();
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
  if (!CompareStartUp(25))
    return 1;

  QApplication application(argc, argv);
  platform::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
