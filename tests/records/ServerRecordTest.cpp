// The record on the clinic's server with several chairs at once, and with the server going away:
// what two chairs do at the same moment, two chairs migrating one database, and a server stopped
// in the middle of stores.
#include <atomic>
#include <barrier>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "model/Patient.h"
#include "records/PostgresDialect.h"
#include "records/Record.h"
#include "records/Schema.h"
#include "records/ServerAddress.h"
#include "records/ServerConnection.h"
#include "records/ServerRecord.h"
#include "records/SqlRecord.h"
#include "records/Vault.h"
#include "support/PrivatePostgres.h"

namespace records {
namespace {

constexpr std::string_view kPassphrase = "cavalo azul do consultório";

std::unique_ptr<Record> Open(const PrivatePostgres& server, const std::string& database) {
  return OpenPostgresRecord(server.Socket(database), "", Vault::kCheapestDerivation);
}

RiskModel::Visit VisitNumbered(int number, char score = '1') {
  RiskModel::Visit visit;
  for (std::string& text : visit.assessment.scores)
    text = std::string(1, score);
  visit.assessment.country = 1;
  visit.assessment.group = 2;
  visit.assessment.date =
      std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                  std::chrono::day{1 + static_cast<unsigned>(number % 28)}};
  visit.notes.examiner = "Dra. Examinadora Fictícia";
  visit.notes.comments = {"visita " + std::to_string(number)};
  return visit;
}

PatientData Named(std::string name, std::string cpf = {}) {
  PatientData data;
  data.name = std::move(name);
  data.cpf = std::move(cpf);
  return data;
}

// Runs `chair` in each of `chairs` threads at once (each with its own connection, as a chair has),
// after all of them have opened and unlocked the record.
void AtOnce(const PrivatePostgres& server, const std::string& database, int chairs,
            const std::function<void(Record&, int chair)>& chair) {
  std::barrier ready(chairs);
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(chairs));
  for (int i = 0; i < chairs; ++i) {
    threads.emplace_back([&, i] {
      std::unique_ptr<Record> record;
      try {
        record = Open(server, database);
        record->Unlock(kPassphrase);
      } catch (const RecordError& error) {
        ADD_FAILURE() << "chair " << i << ": " << error.what();
      }
      ready.arrive_and_wait();
      if (record)
        chair(*record, i);
    });
  }
  for (std::thread& thread : threads)
    thread.join();
}

class ServerRecordTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new PrivatePostgres(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Log();
    database_ = server_->NewDatabase();
    ASSERT_FALSE(database_.empty()) << server_->Log();
    Open(*server_, database_)->Create(kPassphrase);
  }
  std::unique_ptr<Record> Unlocked() const {
    std::unique_ptr<Record> record = Open(*server_, database_);
    record->Unlock(kPassphrase);
    return record;
  }

  static inline PrivatePostgres* server_ = nullptr;
  std::string database_;
};

TEST_F(ServerRecordTest, TwoChairsStoringForOnePatientAtOnceBothStore) {
  const PatientKey patient = Unlocked()->CreatePatient(Named("Pérola Fictícia"));
  constexpr int kEach = 25;
  std::atomic<int> refused{0};
  AtOnce(*server_, database_, 2, [&](Record& record, int chair) {
    for (int i = 0; i < kEach; ++i) {
      try {
        record.StoreVisit(patient, VisitNumbered(chair * kEach + i));
      } catch (const RecordError& error) {
        ++refused;
        ADD_FAILURE() << error.what();
      }
    }
  });
  EXPECT_EQ(refused, 0);
  auto record = Unlocked();
  EXPECT_EQ(record->History(patient).size(), 2u * kEach);
  // The access log stayed one chain: the chairs appended in turns.
  EXPECT_TRUE(record->CheckLog().intact);
}

TEST_F(ServerRecordTest, TwoChairsCorrectingOneVisitAtOnceTheSecondIsToldAndMayCorrectAgain) {
  PatientKey patient = 0;
  VisitKey first = 0;
  {
    auto record = Unlocked();
    patient = record->CreatePatient(Named("Quitéria Fictícia"));
    first = record->StoreVisit(patient, VisitNumbered(1));
  }
  std::atomic<int> stored{0};
  std::atomic<int> conflicts{0};
  std::vector<std::optional<VisitKey>> corrections(2);
  AtOnce(*server_, database_, 2, [&](Record& record, int chair) {
    try {
      corrections[chair] = record.CorrectVisit(first, VisitNumbered(1, chair == 0 ? '0' : '2'));
      ++stored;
    } catch (const RecordError& error) {
      EXPECT_EQ(error.kind(), RecordError::Kind::Conflict) << error.what();
      ++conflicts;
      // The one told sees the other's correction, and corrects that.
      const std::vector<StoredVisit> versions = record.Versions(first);
      ASSERT_EQ(versions.size(), 2u);
      record.CorrectVisit(versions.back().key, VisitNumbered(1, '1'));
    }
  });
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(conflicts, 1);
  auto record = Unlocked();
  EXPECT_EQ(record->Versions(first).size(), 3u);
  const std::vector<HistoryEntry> history = record->History(patient);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].versions, 3);
  EXPECT_EQ(history[0].latest.visit, VisitNumbered(1, '1'));
}

TEST_F(ServerRecordTest, TheSameCpfCreatedTwiceAtOnceMakesOnePatient) {
  std::atomic<int> created{0};
  std::atomic<int> told{0};
  AtOnce(*server_, database_, 2, [&](Record& record, int chair) {
    try {
      record.CreatePatient(Named(chair == 0 ? "Rosa Fictícia" : "Rosa F. Fictícia", "52998224725"));
      ++created;
    } catch (const RecordError& error) {
      EXPECT_EQ(error.kind(), RecordError::Kind::Duplicate) << error.what();
      ++told;
    }
  });
  EXPECT_EQ(created, 1);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Unlocked()->Patients().Find("529.982.247-25").size(), 1u);
}

// What the retries rest on: a write tried again under the key of a try whose answer was lost is
// found stored and stored nothing twice, the log's entry included.
TEST_F(ServerRecordTest, AWriteTriedAgainUnderItsKeyIsStoredOnce) {
  const QString name = QStringLiteral("tried-again");
  OpenServerConnection(server_->Socket(database_), "", name);
  {
    SqlRecord record(name, PostgresDialect(), PrivatePostgres::kSuperuser,
                     Vault::kCheapestDerivation, {});
    record.Unlock(kPassphrase);
    const PatientKey patient = SqlRecord::NewRowKey();
    const VisitKey visit = SqlRecord::NewRowKey();
    const VisitKey correction = SqlRecord::NewRowKey();
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_EQ(record.CreatePatientAs(patient, Named("Telma Fictícia", "52998224725")), patient);
      EXPECT_EQ(record.StoreVisitAs(visit, patient, VisitNumbered(1)), visit);
      EXPECT_EQ(record.CorrectVisitAs(correction, visit, VisitNumbered(1, '2')), correction);
    }
  }
  auto record = Unlocked();
  ASSERT_EQ(record->Patients().Size(), 1u);
  const std::vector<HistoryEntry> history = record->History(record->Patients().Line(0).key);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].versions, 2);
  std::vector<LogAction> written;
  for (const LogEntry& entry : record->AccessLog())
    if (entry.what != LogAction::Unlock)
      written.push_back(entry.what);
  EXPECT_EQ(written, (std::vector<LogAction>{LogAction::CreateRecord, LogAction::CreatePatient,
                                             LogAction::Store, LogAction::Correct}));
}

// Stores go on while the server is stopped at once (as if it crashed) and started again, three
// times; each store is tried until it is confirmed, as the user would try it again.
TEST_F(ServerRecordTest, AServerStoppedMidStoreLosesNoConfirmedVisitAndDoublesNone) {
  PrivatePostgres durable(PrivatePostgres::Options{.durable = true});
  ASSERT_TRUE(durable.Running()) << durable.Log();
  Open(durable, PrivatePostgres::kDatabase)->Create(kPassphrase);
  auto record = Open(durable, PrivatePostgres::kDatabase);
  record->Unlock(kPassphrase);
  const PatientKey patient = record->CreatePatient(Named("Sílvia Fictícia"));

  std::atomic<bool> stopped{false};
  std::atomic<int> restarts{0};
  std::thread stopper([&] {
    for (int round = 0; round < 3; ++round) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      durable.Kill();
      std::this_thread::sleep_for(std::chrono::milliseconds(round == 2 ? 6500 : 300));
      if (durable.Restart())
        ++restarts;
    }
    stopped = true;
  });
  // Stores until the stopper is done, and a few after (bounded in count).
  std::set<VisitKey> confirmed;
  int stores = 0;
  int toldNotStored = 0;
  int after = 0;
  for (; stores < 20000 && after < 20; ++stores) {
    if (stopped)
      ++after;
    for (int attempt = 0;; ++attempt) {
      try {
        confirmed.insert(record->StoreVisit(patient, VisitNumbered(stores)));
        break;
      } catch (const RecordError& error) {
        ASSERT_EQ(error.kind(), RecordError::Kind::ServerAway) << error.what();
        ASSERT_LT(attempt, 20) << "the server did not come back";
        ++toldNotStored;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    }
  }
  stopper.join();
  ASSERT_EQ(restarts, 3) << durable.Log();
  // The last stop outlasted the wait for the server: the user was told at least once.
  EXPECT_GT(toldNotStored, 0);
  ASSERT_EQ(confirmed.size(), static_cast<std::size_t>(stores));

  auto reader = Open(durable, PrivatePostgres::kDatabase);
  reader->Unlock(kPassphrase);
  const std::vector<HistoryEntry> history = reader->History(patient);
  std::set<VisitKey> found;
  std::set<std::string> comments;
  for (const HistoryEntry& entry : history) {
    found.insert(entry.latest.key);
    comments.insert(entry.latest.visit.notes.comments.at(0));
  }
  EXPECT_EQ(history.size(), confirmed.size());  // none doubled
  EXPECT_EQ(found, confirmed);                  // none lost
  EXPECT_EQ(comments.size(), confirmed.size());
  EXPECT_TRUE(reader->CheckLog().intact);
}

// A server whose process stalls (here: stopped by a signal) keeps the connection open and answers
// nothing, and its own time limits stall with it: the chair cuts the connection after its limit,
// connects anew and stores.
TEST_F(ServerRecordTest, AStalledServerKeepsAStoreWaitingNoLongerThanTheLimit) {
  auto record = Unlocked();
  const PatientKey patient = record->CreatePatient(Named("Úrsula Fictícia"));
  std::string pid;
  ASSERT_TRUE(server_->Sql("SELECT pid FROM pg_stat_activity WHERE datname = '" + database_ +
                               "' AND backend_type = 'client backend' AND pid <> pg_backend_pid()",
                           &pid, database_));
  ASSERT_FALSE(pid.empty());
  ASSERT_EQ(pid.find('\n'), std::string::npos) << "one connection only: " << pid;
  ASSERT_EQ(kill(std::stoi(pid), SIGSTOP), 0);
  const auto start = std::chrono::steady_clock::now();
  VisitKey stored = 0;
  try {
    stored = record->StoreVisit(patient, VisitNumbered(1));
  } catch (const RecordError& error) {
    ADD_FAILURE() << error.what();
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  kill(std::stoi(pid), SIGCONT);
  EXPECT_GT(stored, 0);
  EXPECT_GE(waited, std::chrono::milliseconds(kOperationLimitMilliseconds));
  EXPECT_LT(waited, std::chrono::milliseconds(kOperationLimitMilliseconds + 3000));
  EXPECT_EQ(Unlocked()->History(patient).size(), 1u);
}

// The unlock reads the record with reader connections of their own: a server that stalls with a
// reader's statement under way (here: the patients' reader's server process, stopped by a signal
// while it waits for a lock) keeps the unlock waiting no longer than the limit, as the record's
// own connection does; the unlock is then tried again and opens.
TEST_F(ServerRecordTest, AReaderStalledDuringTheUnlockIsCutAfterTheLimit) {
  auto record = Open(*server_, database_);
  std::promise<void> locked;
  std::atomic<bool> unlocked{false};
  std::vector<int> stopped;
  std::thread stall([&] {
    {
      QSqlDatabase locker =
          OpenServerConnection(server_->Socket(database_), "", QStringLiteral("stall-locker"));
      QSqlQuery query(locker);
      EXPECT_TRUE(query.exec(QStringLiteral("BEGIN")) &&
                  query.exec(QStringLiteral("LOCK TABLE patients IN ACCESS EXCLUSIVE MODE")))
          << query.lastError().text().toStdString();
      locked.set_value();
      // The readers waiting for the lock, stopped where they wait.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (stopped.empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(
            query.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE "
                                      "datname = current_database() AND "
                                      "wait_event_type = 'Lock'")));
        while (query.next())
          stopped.push_back(query.value(0).toInt());
      }
      for (const int pid : stopped)
        kill(pid, SIGSTOP);
      EXPECT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stall-locker"));
    // Resumed at the end, or after long enough to tell a reader that was never cut.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (!unlocked && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const int pid : stopped)
      kill(pid, SIGCONT);
  });
  locked.get_future().wait();
  const auto start = std::chrono::steady_clock::now();
  try {
    record->Unlock(kPassphrase);
  } catch (const RecordError& error) {
    ADD_FAILURE() << error.what();
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  unlocked = true;
  stall.join();
  ASSERT_FALSE(stopped.empty()) << "no reader waited for the lock";
  EXPECT_TRUE(record->IsUnlocked());
  EXPECT_GE(waited, std::chrono::milliseconds(kOperationLimitMilliseconds));
  EXPECT_LT(waited, std::chrono::milliseconds(kOperationLimitMilliseconds + 4000));
}

// Two chairs of a newer program opening one empty database at the same moment: each step of the
// schema is applied once, and both open it.
TEST(ServerMigrationTest, TwoChairsMigratingAtOnceApplyEachStepOnce) {
  PrivatePostgres server;
  ASSERT_TRUE(server.Running()) << server.Log();
  for (int round = 0; round < 3; ++round) {
    const std::string database = server.NewDatabase();
    const QStringList arguments{QStringLiteral("open"), QString::fromStdString(server.Folder()),
                                QString::number(server.Port()), QString::fromStdString(database)};
    QProcess chairs[2];
    for (QProcess& chair : chairs)
      chair.start(QStringLiteral(ODONTORISCO_SERVER_CHAIR), arguments);
    for (QProcess& chair : chairs) {
      ASSERT_TRUE(chair.waitForFinished(60000));
      EXPECT_EQ(chair.exitCode(), 0) << chair.readAllStandardError().toStdString();
    }
    std::string applied;
    ASSERT_TRUE(
        server.Sql("SELECT string_agg(version::text, ',' ORDER BY version) "
                   "FROM schema_version",
                   &applied, database));
    std::string steps;
    for (int version = 1; version <= CurrentSchemaVersion(); ++version)
      steps += (steps.empty() ? "" : ",") + std::to_string(version);
    EXPECT_EQ(applied, steps);
  }
}

}  // namespace
}  // namespace records
