// The record's store on its SQLite file, at a clinic's size: the file bench/make_record makes
// (100,000 patients, 500,000 visits; the path in ODONTORISCO_BENCH_RECORD, else
// prontuario-exemplo.db in the working folder). Opening and unlocking it with its index built, with
// the passphrase (Argon2id at the stated cost) and with the recovery key (without it: what the
// record itself costs); one patient's history; a refresh that finds nothing new; a visit stored
// and synced to the disk.
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "records/Record.h"
#include "records/SqliteFiles.h"
#include "records/Vault.h"

namespace {

constexpr const char* kPassphrase = "senha do prontuário de exemplo";

std::string RecordPath() {
  const QString path = qEnvironmentVariable("ODONTORISCO_BENCH_RECORD");
  return path.isEmpty() ? "prontuario-exemplo.db" : path.toStdString();
}

std::string RecoveryKey() {
  std::string key;
  std::ifstream(RecordPath() + ".chave") >> key;
  return key;
}

bool Missing(benchmark::State& state) {
  if (std::filesystem::exists(RecordPath()))
    return false;
  state.SkipWithError(("no " + RecordPath() + ": make it with bench/make_record").c_str());
  return true;
}

std::unique_ptr<records::Record> Open() {
  return records::OpenSqliteRecord(RecordPath(), records::Vault::kDerivationCost);
}

// Open, unlock with the passphrase, every patient decrypted into the index and the log checked.
void BM_OpenUnlockAndIndex(benchmark::State& state) {
  if (Missing(state))
    return;
  for (auto _ : state) {
    auto record = Open();
    record->Unlock(kPassphrase);
    benchmark::DoNotOptimize(record->CheckLog());
    state.counters["patients"] = static_cast<double>(record->Patients().Size());
  }
}
BENCHMARK(BM_OpenUnlockAndIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the recovery key, which needs no derivation: the index and the log alone.
void BM_OpenUnlockAndIndexByRecoveryKey(benchmark::State& state) {
  if (Missing(state))
    return;
  const std::string key = RecoveryKey();
  for (auto _ : state) {
    auto record = Open();
    record->UnlockWithRecoveryKey(key);
    benchmark::DoNotOptimize(record->CheckLog());
  }
}
BENCHMARK(BM_OpenUnlockAndIndexByRecoveryKey)->Unit(benchmark::kMillisecond)->Iterations(3);

// Shared by the cases below: the record, unlocked once.
records::Record& Unlocked() {
  static const std::unique_ptr<records::Record> record = [] {
    auto opened = Open();
    opened->UnlockWithRecoveryKey(RecoveryKey());
    return opened;
  }();
  return *record;
}

// A patient's history (every version of their visits read, opened and put in order), for
// patients chosen at random.
void BM_History(benchmark::State& state) {
  if (Missing(state))
    return;
  records::Record& record = Unlocked();
  std::mt19937 random(7);
  const std::size_t count = record.Patients().Size();
  std::size_t visits = 0;
  for (auto _ : state) {
    const records::PatientKey key = record.Patients().Line(random() % count).key;
    visits += record.History(key).size();
  }
  state.counters["visits"] =
      benchmark::Counter(static_cast<double>(visits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_History)->Unit(benchmark::kMicrosecond);

// Refresh when no other program stored anything: what the Pacientes window pays to be current.
void BM_RefreshUnchanged(benchmark::State& state) {
  if (Missing(state))
    return;
  records::Record& record = Unlocked();
  for (auto _ : state)
    record.Refresh();
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);

// A visit stored, with its log entry, synced to the disk before StoreVisit returns.
void BM_StoreVisitSynced(benchmark::State& state) {
  if (Missing(state))
    return;
  records::Record& record = Unlocked();
  const records::PatientKey key = record.Patients().Line(0).key;
  RiskModel::Visit visit;
  for (std::string& score : visit.assessment.scores)
    score.assign(1, '1');
  visit.assessment.country = 2;
  visit.assessment.group = 2;
  visit.assessment.date = std::chrono::year_month_day{std::chrono::year{2026},
                                                      std::chrono::month{12}, std::chrono::day{31}};
  visit.notes.examiner = "Dra. Examinadora Exemplo";
  for (auto _ : state)
    benchmark::DoNotOptimize(record.StoreVisit(key, visit));
}
BENCHMARK(BM_StoreVisitSynced)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
