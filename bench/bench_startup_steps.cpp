// Where start-up spends its time and memory: the program's own start-up (app::Run) run in a fresh
// process, step by step, until the main window's first frame has gone out. After each step it
// notes the time since the process was spawned, the resident memory (now and at its peak), the
// shared memory among it (the windows' pixel buffers shared with the display server) and the heap
// in use. The median of each figure over several runs is printed as a table.
//
// Run under the display to measure (e.g. xvfb-run -a -s "-screen 0 1280x1024x24"):
//   bench_startup_steps [runs]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QLatin1String>
#include <QTimer>
#include <QWidget>

#include "ChildProcess.h"
#include "app/startup/Startup.h"

extern char** environ;

namespace {

constexpr const char* kOneRun = "--one-run";

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One step's figures: milliseconds since the spawn, then KiB.
struct Sample {
  std::string step;
  double ms = 0;
  long rss = 0;
  long peak = 0;
  long shared = 0;
  long heap = 0;
};

long StatusField(const std::string& status, const char* field) {
  const std::size_t at = status.find(field);
  return at == std::string::npos ? 0 : std::atol(status.c_str() + at + std::strlen(field));
}

// --- The measured process ---

std::int64_t spawnedAtNs = 0;
std::vector<Sample> samples;

void Note(const char* step) {
  std::ifstream file("/proc/self/status");
  const std::string status((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  const struct mallinfo2 heap = mallinfo2();
  samples.push_back({step, (NowNs() - spawnedAtNs) / 1e6, StatusField(status, "VmRSS:"),
                     StatusField(status, "VmHWM:"), StatusField(status, "RssShmem:"),
                     static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)});
}

[[noreturn]] void ReportAndEnd() {
  for (const Sample& s : samples)
    std::printf("%s\t%.3f\t%ld\t%ld\t%ld\t%ld\n", s.step.c_str(), s.ms, s.rss, s.peak, s.shared,
                s.heap);
  std::fflush(stdout);
  _exit(0);
}

// Notes the main window's first paint and, once that frame has gone out at the event loop's next
// turn, ends the run.
class FirstPaintOfMainWindow : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (seen_ || event->type() != QEvent::Paint)
      return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window()->objectName() != QLatin1String("Form1"))
      return false;
    seen_ = true;
    QTimer::singleShot(0, [] {
      Note("Form1 first frame out");
      ReportAndEnd();
    });
    return false;
  }

 private:
  bool seen_ = false;
};

int OneRun(int argc, char** argv) {
  Note("process start to main");
  QApplication application(argc, argv);
  Note("QApplication");
  FirstPaintOfMainWindow watcher;
  application.installEventFilter(&watcher);
  return app::Run(application, &Note);
}

// --- The measuring process ---

// Spawns one measured run and reads its samples, the last one the ended process's peak resident
// memory; empty on failure.
std::vector<Sample> SpawnOneRun(const char* self) {
  std::string spawnedAt = std::to_string(NowNs());
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(kOneRun), spawnedAt.data(), nullptr};
  bench::ChildProcess child(self, argv, environ);
  if (!child.Started())
    return {};
  const std::string text = child.ReadOutput(false);
  long peakKiB = 0;
  if (!child.WaitForEnd(peakKiB))
    return {};
  std::vector<Sample> run;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    Sample s;
    std::istringstream fields(line);
    std::getline(fields, s.step, '\t');
    fields >> s.ms >> s.rss >> s.peak >> s.shared >> s.heap;
    run.push_back(s);
  }
  // The operating system's account of the ended child, as the side-by-side comparison reads it.
  if (!run.empty())
    run.push_back({"peak of the ended process", run.back().ms, 0, peakKiB, 0, 0});
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

int Measure(const char* self, int runs) {
  SpawnOneRun(self);  // warms the caches, unmeasured
  std::vector<std::vector<Sample>> all;
  for (int i = 0; i < runs; ++i) {
    std::vector<Sample> run = SpawnOneRun(self);
    if (run.empty()) {
      std::fprintf(stderr, "a start-up run failed\n");
      return 1;
    }
    all.push_back(std::move(run));
  }
  std::printf(
      "Start-up step by step, median of %d runs (time since the process was spawned;\n"
      "memory in MiB after the step: resident now, resident peak, shared pixel buffers\n"
      "among it, heap in use):\n\n",
      runs);
  std::printf("  %-26s %8s %8s %8s %8s %8s %8s\n", "step", "step ms", "at ms", "RSS", "peak",
              "shared", "heap");
  const std::vector<Sample>& first = all.front();
  for (std::size_t i = 0; i < first.size(); ++i) {
    std::vector<double> step, at, rss, peak, shared, heap;
    for (const std::vector<Sample>& run : all) {
      if (i >= run.size() || run[i].step != first[i].step)
        continue;
      at.push_back(run[i].ms);
      step.push_back(i == 0 ? run[i].ms : run[i].ms - run[i - 1].ms);
      rss.push_back(run[i].rss / 1024.0);
      peak.push_back(run[i].peak / 1024.0);
      shared.push_back(run[i].shared / 1024.0);
      heap.push_back(run[i].heap / 1024.0);
    }
    std::printf("  %-26s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", first[i].step.c_str(),
                Median(step), Median(at), Median(rss), Median(peak), Median(shared), Median(heap));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], kOneRun) == 0) {
    spawnedAtNs = std::strtoll(argv[2], nullptr, 10);
    int qtArgc = 1;
    return OneRun(qtArgc, argv);
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  return Measure("/proc/self/exe", runs);
}
