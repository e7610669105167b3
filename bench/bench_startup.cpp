// Speed of the main window, measured two ways:
//  1. Start-up: wall time from starting a process to the first paint of the main window, side by
//     side with a bare Qt Widgets window holding one label. Each sample is a fresh process (this
//     program re-run in a child role); the two kinds alternate so that both see the same machine.
//  2. Repaint: Google Benchmark of one click on a spin arrow until the chart has been repainted.
//
// Run under the display to measure (e.g. xvfb-run -a -s "-screen 0 1280x1024x24").
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "app/My_pie.h"
#include "app/ScoreField.h"
#include "app/SpinButton.h"
#include "app/Startup.h"
#include "chart/PieFlytt.h"
#include "model/RiskModel.h"
#include "platform/Fonts.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--startup-child";

// In a child: once the watched window's first paint has been delivered (and, at the event loop's
// next turn, flushed), report on stdout and leave at once.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QString windowName) : windowName_(std::move(windowName)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window itself may be covered by its panels entirely; any widget of it painting
    // starts the window's first frame, which is flushed before the loop's next turn.
    if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->objectName() == windowName_) {
      reported_ = true;
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        _exit(0);
      });
    }
    return false;
  }

 private:
  QString windowName_;
  bool reported_ = false;
};

int RunChild(int argc, char** argv, const std::string& kind) {
  QApplication application(argc, argv);
  FirstPaintProbe probe(kind == "app" ? QStringLiteral("Form1") : QStringLiteral("BareLabel"));
  application.installEventFilter(&probe);
  if (kind == "app")
    return app::Run(application);
  platform::InstallFontSubstitutions();
  QLabel label(QStringLiteral("Odontorisco"));
  label.setObjectName(QStringLiteral("BareLabel"));
  label.show();
  return application.exec();
}

// Milliseconds from spawning a child of the given kind to its "painted" line.
double TimeOneStart(const char* self, const char* kind) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char* childArgv[] = {const_cast<char*>(self), const_cast<char*>(kChildFlag),
                       const_cast<char*>(kind), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, childArgv, environ);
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

bool CompareStartUp(const char* self, int rounds) {
  std::vector<double> bare;
  std::vector<double> app;
  TimeOneStart(self, "bare");  // warm the caches once, unmeasured
  TimeOneStart(self, "app");
  for (int i = 0; i < rounds; ++i) {
    const double b = TimeOneStart(self, "bare");
    const double a = TimeOneStart(self, "app");
    if (b < 0 || a < 0) {
      std::fprintf(stderr, "a start-up child failed\n");
      return false;
    }
    bare.push_back(b);
    app.push_back(a);
  }
  const double bareMedian = Median(bare);
  const double appMedian = Median(app);
  std::printf("Start-up to first paint, median of %d runs each:\n", rounds);
  std::printf("  bare Qt window with one label: %8.1f ms (min %.1f)\n", bareMedian,
              *std::min_element(bare.begin(), bare.end()));
  std::printf("  Odontorisco main window:       %8.1f ms (min %.1f)\n", appMedian,
              *std::min_element(app.begin(), app.end()));
  std::printf("  ratio main window / bare:      %8.2f (target at most 1.30)\n\n",
              appMedian / bareMedian);
  return true;
}

// Counts the chart's paint events.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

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
  if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0)
    return RunChild(argc, argv, argv[2]);

  // The children are this very program, found through the running process.
  if (!CompareStartUp("/proc/self/exe", 15))
    return 1;

  QApplication application(argc, argv);
  platform::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
