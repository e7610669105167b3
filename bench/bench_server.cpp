// The record on the clinic's server, on a private PostgreSQL server reached through its Unix
// socket (tests/support/private_postgres.sh):
//
// - BM_EightChairsStoringAtOnce: 8 chair processes (tests/support/server_chair.cpp) each storing
//   1,000 visits at the same time, every store synced to disk by the server (fsync on). Counts
//   the visits lost (a store not confirmed, or confirmed and not found) and doubled (found more
//   than once), which must both be 0, and the time of one store: median, 99th percentile (the
//   goal: under 50 ms) and longest.
// - BM_SearchKeystrokeOver100000Patients: 100,000 fictional patients stored on the server (written
//   directly, sealed as the record seals them, in one transaction), the record unlocked through
//   the server (which reads and opens them all into the index: the time is counted apart), then
//   each keystroke of a six-letter search. The search runs in memory, in the index the unlock
//   built: after the unlock the server is not asked again.
//
// Bounded: one run of each, and the chairs are stopped after two minutes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "FictionalPatients.h"
#include "records/Payloads.h"
#include "records/Record.h"
#include "records/ServerConnection.h"
#include "records/ServerRecord.h"
#include "records/Vault.h"
#include "support/PrivatePostgres.h"

namespace {

constexpr std::string_view kPassphrase = "o sorriso da Ana Fictícia";

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[at];
}

void BM_EightChairsStoringAtOnce(benchmark::State& state) {
  constexpr int kChairs = 8;
  constexpr int kVisitsEach = 1000;
  PrivatePostgres server(PrivatePostgres::Options{.durable = true});
  if (!server.Running()) {
    state.SkipWithError(("no private server: " + server.Log()).c_str());
    return;
  }
  std::vector<records::PatientKey> patients;
  {
    auto record =
        records::OpenPostgresRecord(server.Socket(), "", records::Vault::kCheapestDerivation);
    record->Create(kPassphrase);
    bench::FictionalNames names(35);
    for (int chair = 0; chair < kChairs; ++chair) {
      records::PatientData patient;
      patient.name = names.FullName();
      patients.push_back(record->CreatePatient(patient));
    }
  }
  for (auto _ : state) {
    std::vector<std::unique_ptr<QProcess>> chairs;
    for (int chair = 0; chair < kChairs; ++chair) {
      auto process = std::make_unique<QProcess>();
      process->start(
          QStringLiteral(ODONTORISCO_SERVER_CHAIR),
          {QStringLiteral("store"), QString::fromStdString(server.Folder()),
           QString::number(server.Port()), QString::fromLatin1(PrivatePostgres::kDatabase),
           QString::fromUtf8(kPassphrase.data(), kPassphrase.size()),
           QString::number(patients[static_cast<std::size_t>(chair)]),
           QString::number(kVisitsEach)});
      chairs.push_back(std::move(process));
    }
    int ready = 0;
    for (auto& chair : chairs)
      ready += chair->waitForReadyRead(60000) && chair->readLine().startsWith("ready") ? 1 : 0;
    if (ready != kChairs) {
      state.SkipWithError("a chair did not open the record");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto& chair : chairs) {
      chair->write("go\n");
      chair->waitForBytesWritten(1000);
    }
    for (auto& chair : chairs) {
      if (!chair->waitForFinished(120000))
        chair->kill();
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    std::vector<double> milliseconds;
    std::set<std::string> confirmed;
    int notConfirmed = 0;
    for (auto& chair : chairs) {
      for (const QByteArray& line : chair->readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2)
          continue;
        milliseconds.push_back(fields[1].toDouble() / 1000.0);
        if (fields[0] == "lost")
          ++notConfirmed;
        else
          confirmed.insert(fields[0].toStdString());
      }
    }
    // What the server holds, read back through a record of its own.
    auto reader =
        records::OpenPostgresRecord(server.Socket(), "", records::Vault::kCheapestDerivation);
    reader->Unlock(kPassphrase);
    int found = 0;
    int doubled = 0;
    int missing = 0;
    std::set<std::string> keys;
    for (const records::PatientKey patient : patients) {
      std::map<std::string, int> comments;
      for (const records::HistoryEntry& entry : reader->History(patient)) {
        ++found;
        keys.insert(std::to_string(entry.latest.key));
        ++comments[entry.latest.visit.notes.comments.at(0)];
      }
      for (const auto& [comment, times] : comments)
        doubled += times - 1;
      missing += kVisitsEach - static_cast<int>(comments.size());
    }
    int confirmedNotFound = 0;
    for (const std::string& key : confirmed)
      confirmedNotFound += keys.contains(key) ? 0 : 1;
    state.counters["stores"] = static_cast<double>(milliseconds.size());
    state.counters["found"] = found;
    state.counters["lost"] = std::max(missing, notConfirmed) + confirmedNotFound;
    state.counters["doubled"] = doubled;
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
    state.counters["log_intact"] = reader->CheckLog().intact ? 1 : 0;
  }
}
BENCHMARK(BM_EightChairsStoringAtOnce)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The patients written straight into the server's tables, sealed as the record seals them, with
// the record's keys made for the passphrase.
void StorePatients(PrivatePostgres& server, const std::vector<records::PatientLine>& lines) {
  auto record =
      records::OpenPostgresRecord(server.Socket(), "", records::Vault::kCheapestDerivation);
  record.reset();  // the tables made
  records::Vault vault(records::Vault::kCheapestDerivation);
  records::WrappedKeys keys;
  vault.Create(kPassphrase, keys);
  const QString name = QStringLiteral("bench-load");
  {
    QSqlDatabase database = records::OpenServerConnection(server.Socket(), "", name);
    const auto bytes = [](const records::Bytes& b) {
      return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    };
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO record_keys VALUES (1, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {QVariant(bytes(keys.salt)), QVariant(static_cast<qlonglong>(keys.opsLimit)),
          QVariant(static_cast<qlonglong>(keys.memLimit)), QVariant(bytes(keys.byPassphrase)),
          QVariant(bytes(keys.byRecoveryKey))})
      insert.addBindValue(value);
    insert.exec();
    insert.prepare(QStringLiteral("INSERT INTO patients VALUES (?, ?, ?, NULL, 0, 'bench')"));
    for (const records::PatientLine& line : lines) {
      records::PatientData data;
      data.name = line.name;
      data.ident = line.ident;
      data.cpf = line.cpf;
      insert.addBindValue(static_cast<qlonglong>(line.key));
      insert.addBindValue(
          bytes(vault.Seal(records::PatientPayload(data), "patient:" + std::to_string(line.key))));
      insert.addBindValue(line.cpf.empty() ? QVariant(QMetaType::fromType<QByteArray>())
                                           : QVariant(bytes(vault.LookupHash("cpf", line.cpf))));
      insert.exec();
    }
    database.commit();
  }
  QSqlDatabase::removeDatabase(name);
}

void BM_SearchKeystrokeOver100000Patients(benchmark::State& state) {
  constexpr std::size_t kPatients = 100000;
  PrivatePostgres server;
  if (!server.Running()) {
    state.SkipWithError(("no private server: " + server.Log()).c_str());
    return;
  }
  std::vector<records::PatientLine> lines = bench::FictionalPatients(kPatients, 2027);
  StorePatients(server, lines);
  auto record =
      records::OpenPostgresRecord(server.Socket(), "", records::Vault::kCheapestDerivation);
  const auto unlockStart = std::chrono::steady_clock::now();
  record->Unlock(kPassphrase);
  const double unlockSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - unlockStart).count();
  // Six letters of a name in the list, typed one by one.
  const std::string typed = records::FoldedForSearch(lines[4242].name).substr(0, 6);
  std::size_t shown = 0;
  double slowest = 0;
  for (auto _ : state) {
    for (std::size_t length = 1; length <= typed.size(); ++length) {
      const auto start = std::chrono::steady_clock::now();
      shown = record->Patients().Find(typed.substr(0, length)).size();
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
    }
    benchmark::DoNotOptimize(shown);
  }
  state.counters["slowest_keystroke_ms"] = slowest;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(typed.size()));
  state.counters["keystroke_ms"] = benchmark::Counter(
      static_cast<double>(state.iterations() * static_cast<std::int64_t>(typed.size())),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["patients"] = static_cast<double>(record->Patients().Size());
  state.counters["unlock_s"] = unlockSeconds;
  state.counters["found_last"] = static_cast<double>(shown);
}
BENCHMARK(BM_SearchKeystrokeOver100000Patients)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
