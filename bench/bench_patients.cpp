// Speed of the Pacientes window over a record of 100,000 patients and 500,000 visits (the record
// make_record makes): the window opened until its list is painted, each keystroke of a six-letter
// search until the list is painted again, and a chosen patient's visits and trend until both are
// painted. The record is opened and unlocked once, before the benchmarks (with its recovery key,
// in RECORD.chave beside it): the window works on an unlocked record.
//
//   xvfb-run -a -s "-screen 0 1366x768x24" ./build/bench/bench_patients RECORD
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QChar>
#include <QEventLoop>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include "PaintCounter.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordAccess.h"
#include "app/session/PatientSession.h"
#include "chart/TrendView.h"
#include "platform/Fonts.h"
#include "records/PatientIndex.h"
#include "records/SqliteFiles.h"
#include "records/Vault.h"

namespace {

using Clock = std::chrono::steady_clock;

// The record's path and the way to it, opened in main.
struct Bench {
  std::string path;
  std::unique_ptr<app::RecordAccess> access;
  records::Record* record = nullptr;
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

// Lets the events run until the counter has seen a paint (or a second has passed).
bool UntilPainted(const PaintCounter& counter, int before) {
  const Clock::time_point give_up = Clock::now() + std::chrono::seconds(1);
  while (counter.paints == before && Clock::now() < give_up)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  return counter.paints != before;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The window made, loaded on the whole list and shown, until the list is painted.
void BM_PatientsWindowOpened(benchmark::State& state) {
  Bench& bench = TheBench();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto window = std::make_unique<TPatients>(nullptr, *bench.access);
    PaintCounter counter;
    window->PatientList()->viewport()->installEventFilter(&counter);
    window->Load(*bench.record, app::Today(), std::nullopt, false);
    window->show();
    if (!UntilPainted(counter, 0)) {
      state.SkipWithError("the list was not painted");
      return;
    }
    state.SetIterationTime(SecondsSince(start));
    window.reset();
  }
  state.counters["patients"] = static_cast<double>(bench.record->Patients().Size());
}
BENCHMARK(BM_PatientsWindowOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

// The six letters typed: the start of a name in the middle of the list, folded.
std::string SixLetters() {
  const records::PatientIndex& index = TheBench().record->Patients();
  const std::string name = records::FoldedForSearch(index.Line(index.Size() / 2).name);
  return name.substr(0, 6);
}

// The window loaded with the whole record and shown; false, the benchmark told why, when it was
// not exposed.
bool Shown(TPatients& window, Bench& bench, benchmark::State& state) {
  window.Load(*bench.record, app::Today(), std::nullopt, false);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was not exposed");
    return false;
  }
  return true;
}

// Keystroke k of the search (the range argument, 1..6): the first k - 1 letters already typed,
// the k-th typed until the list is painted again.
void BM_SearchKeystroke(benchmark::State& state) {
  Bench& bench = TheBench();
  TPatients window(nullptr, *bench.access);
  if (!Shown(window, bench, state))
    return;
  PaintCounter counter;
  window.PatientList()->viewport()->installEventFilter(&counter);
  const std::string letters = SixLetters();
  const auto k = static_cast<std::size_t>(state.range(0));
  const QString typed = QString::fromStdString(letters.substr(0, k - 1));
  const QChar next = QString::fromStdString(letters).at(static_cast<qsizetype>(k - 1));
  for (auto _ : state) {
    window.SearchEdit()->setText(typed);
    QApplication::processEvents();
    const int before = counter.paints;
    const Clock::time_point start = Clock::now();
    QTest::keyClick(window.SearchEdit(), next.toLatin1());
    if (!UntilPainted(counter, before)) {
      state.SkipWithError("the list was not painted again");
      return;
    }
    state.SetIterationTime(SecondsSince(start));
  }
  state.counters["found"] = window.PatientList()->model()->rowCount();
  state.SetLabel(letters.substr(0, k));
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond);

// A patient chosen in the list (a different one each time) until the visits and the trend are
// painted.
void BM_PatientChosen(benchmark::State& state) {
  Bench& bench = TheBench();
  TPatients window(nullptr, *bench.access);
  if (!Shown(window, bench, state))
    return;
  PaintCounter visits;
  PaintCounter trend;
  window.VisitList()->viewport()->installEventFilter(&visits);
  window.Trend()->installEventFilter(&trend);
  int row = 0;
  std::size_t shown = 0;
  for (auto _ : state) {
    const int visitsBefore = visits.paints;
    const int trendBefore = trend.paints;
    const Clock::time_point start = Clock::now();
    window.PatientList()->selectRow(row);
    if (!UntilPainted(visits, visitsBefore) || !UntilPainted(trend, trendBefore)) {
      state.SkipWithError("the history was not painted");
      return;
    }
    state.SetIterationTime(SecondsSince(start));
    shown += static_cast<std::size_t>(window.VisitList()->rowCount());
    row = (row + 997) % 50000;
  }
  state.counters["visits"] =
      benchmark::Counter(static_cast<double>(shown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PatientChosen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "bench_patients RECORD (made by make_record)\n");
    return 2;
  }
  QApplication application(argc, argv);
  platform::InstallFontSubstitutions();
  Bench& bench = TheBench();
  bench.path = argv[1];
  std::ifstream keyFile(bench.path + ".chave");
  const std::string recoveryKey{std::istreambuf_iterator<char>(keyFile), {}};
  bench.access = std::make_unique<app::RecordAccess>(nullptr, [&bench, recoveryKey] {
    std::unique_ptr<records::Record> record =
        records::OpenSqliteRecord(bench.path, records::Vault::kDerivationCost);
    record->UnlockWithRecoveryKey(recoveryKey);
    return record;
  });
  bench.record = bench.access->Use(nullptr);
  if (bench.record == nullptr)
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench.access.reset();
  return 0;
}
