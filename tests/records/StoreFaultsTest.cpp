// The record's store under faults: killed while storing, two programs storing into one file, a
// full disk, a folder that may not be written. The child programs are record_sessions, which
// open the record through its module as the program does.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "StoreTestSupport.h"
#include "records/Record.h"
#include "support/FileSizeLimit.h"

namespace records {
namespace {

namespace fs = std::filesystem;
using test::Day;
using test::RecordFolder;
using ::testing::HasSubstr;

// A record of one patient, closed; the patient's key.
PatientKey OnePatient(const RecordFolder& folder) {
  auto record = folder.Created();
  return record->CreatePatient(test::Patient("Xavier Fictício"));
}

QProcess* StartSession(QProcess& process, const QStringList& arguments) {
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(QStringLiteral(ODONTORISCO_RECORD_SESSIONS), arguments);
  EXPECT_TRUE(process.waitForStarted());
  return &process;
}

QStringList StoreArguments(const RecordFolder& folder, PatientKey patient, int count) {
  return {QStringLiteral("store"), QString::fromStdString(folder.path),
          QString::fromStdString(std::string(test::kPassphrase)), QString::number(patient),
          QString::number(count)};
}

// Every line the child printed, reading until it ends (or until `stopAfter` keys, when it is
// killed at once).
std::vector<std::string> ReadKeys(QProcess& process, int stopAfter) {
  std::vector<std::string> keys;
  bool ready = false;
  while (process.state() != QProcess::NotRunning || process.canReadLine()) {
    if (!process.canReadLine() && !process.waitForReadyRead(30000))
      break;
    while (process.canReadLine()) {
      const std::string line = process.readLine().trimmed().toStdString();
      if (line == "ready") {
        ready = true;
        continue;
      }
      EXPECT_TRUE(ready) << line;
      keys.push_back(line);
      if (static_cast<int>(keys.size()) == stopAfter) {
        process.kill();  // SIGKILL
        process.waitForFinished();
        return keys;
      }
    }
  }
  process.waitForFinished();
  return keys;
}

// What the file holds, checked behind the record's back and through it: SQLite finds the file
// whole, every visit row opens, each with its log entry, and the log's chain is unbroken.
void ExpectWholeRecord(const RecordFolder& folder, PatientKey patient,
                       const std::set<std::string>& confirmed) {
  EXPECT_EQ(test::Sql(folder.path, "PRAGMA integrity_check"), "ok");
  auto record = folder.Unlocked();
  std::set<std::string> stored;
  for (const HistoryEntry& entry : record->History(patient))
    stored.insert(std::to_string(entry.latest.key));
  for (const std::string& key : confirmed)
    EXPECT_TRUE(stored.contains(key)) << "confirmed visit " << key << " is missing";
  const std::string rows = test::Sql(folder.path, "SELECT COUNT(*) FROM visits");
  EXPECT_EQ(rows, std::to_string(stored.size())) << "a visit row that does not open";
  EXPECT_EQ(test::Sql(folder.path, "SELECT COUNT(*) FROM access_log WHERE what = " +
                                       std::to_string(static_cast<int>(LogAction::Store))),
            rows);
  EXPECT_TRUE(record->CheckLog().intact);
}

TEST(StoreFaults, KilledAtRandomPointsWhileStoringAThousandVisitsNothingConfirmedIsLost) {
  constexpr int kVisits = 1000;
  RecordFolder folder;
  const PatientKey patient = OnePatient(folder);
  std::random_device device;
  const unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::set<std::string> confirmed;
  // Several kills at random points; then the rest stored to the end.
  for (int round = 0; round < 7 && static_cast<int>(confirmed.size()) < kVisits; ++round) {
    const int left = kVisits - static_cast<int>(confirmed.size());
    QProcess child;
    StartSession(child, StoreArguments(folder, patient, left));
    const bool last = round == 6;
    const int killAfter =
        last ? -1 : std::uniform_int_distribution<int>(1, std::max(1, left / 3))(random);
    for (const std::string& key : ReadKeys(child, killAfter))
      confirmed.insert(key);
    if (last) {
      EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    } else {
      EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }
  }
  EXPECT_EQ(confirmed.size(), static_cast<std::size_t>(kVisits));
  ExpectWholeRecord(folder, patient, confirmed);
}

TEST(StoreFaults, TwoProgramsStoringIntoOneFileAtOnceBothStoreEverything) {
  RecordFolder folder;
  const PatientKey patient = OnePatient(folder);
  QProcess one;
  QProcess two;
  StartSession(one, StoreArguments(folder, patient, 150));
  StartSession(two, StoreArguments(folder, patient, 150));
  std::set<std::string> confirmed;
  for (QProcess* child : {&one, &two}) {
    const std::vector<std::string> keys = ReadKeys(*child, -1);
    EXPECT_EQ(keys.size(), 150u) << child->readAllStandardError().toStdString();
    EXPECT_EQ(child->exitCode(), 0);
    confirmed.insert(keys.begin(), keys.end());
  }
  EXPECT_EQ(confirmed.size(), 300u);
  ExpectWholeRecord(folder, patient, confirmed);
}

TEST(StoreFaults, AFullDiskRefusesTheVisitAndLosesNothing) {
  RecordFolder folder;
  const PatientKey patient = OnePatient(folder);
  auto record = folder.Unlocked();
  std::set<std::string> confirmed;
  std::string refusal;
  {
    // Every file of this process stops growing a little beyond what it is now.
    const auto size = [](const std::string& path) {
      return fs::exists(path) ? fs::file_size(path) : 0;
    };
    test_support::FileSizeLimit full(std::max(size(folder.path), size(folder.path + "-wal")) +
                                     40000);
    for (int n = 0; n < 5000 && refusal.empty(); ++n) {
      try {
        confirmed.insert(std::to_string(record->StoreVisit(patient, test::Visit(Day(2026, 8, 1)))));
      } catch (const RecordError& error) {
        EXPECT_EQ(error.kind(), RecordError::Kind::CannotWrite);
        refusal = error.what();
      }
    }
  }
  EXPECT_THAT(refusal, HasSubstr("A avaliação não foi guardada"));
  EXPECT_THAT(refusal, HasSubstr("disco"));
  EXPECT_GT(confirmed.size(), 0u);
  // With room again the same record goes on storing.
  confirmed.insert(std::to_string(record->StoreVisit(patient, test::Visit(Day(2026, 8, 2)))));
  EXPECT_EQ(record->History(patient).size(), confirmed.size());
  record.reset();
  ExpectWholeRecord(folder, patient, confirmed);
}

// A folder (and file) that may not be written: root writes anywhere, so the child gives up its
// capabilities first and is then bound by the permissions as any user is.
TEST(StoreFaults, AFolderThatMayNotBeWrittenGivesAMessageAndChangesNothing) {
  struct Case {
    const char* what;
    bool recordExists;
    unsigned fileMode;
  };
  const Case cases[] = {
      {"a record in a read-only folder", true, 0600},
      {"a read-only record in a read-only folder", true, 0400},
      {"no record yet, in a read-only folder", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordFolder folder;
    PatientKey patient = 1;
    if (c.recordExists) {
      patient = OnePatient(folder);
      chmod(folder.path.c_str(), c.fileMode);
    }
    const std::string before = c.recordExists ? test::FileBytes(folder.path) : "";
    const std::string place = folder.folder.path().toStdString();
    chmod(place.c_str(), 0500);
    QProcess child;
    StartSession(
        child, {QStringLiteral("unwritable"), QString::fromStdString(folder.path),
                QString::fromStdString(std::string(test::kPassphrase)), QString::number(patient)});
    child.waitForFinished();
    const std::string said = child.readAllStandardOutput().trimmed().toStdString();
    chmod(place.c_str(), 0700);
    EXPECT_EQ(child.exitCode(), 3) << said;
    EXPECT_THAT(said, HasSubstr("refused " +
                                std::to_string(static_cast<int>(RecordError::Kind::CannotWrite))));
    EXPECT_THAT(said, HasSubstr("não permite gravar"));
    if (c.recordExists) {
      EXPECT_EQ(test::FileBytes(folder.path), before);
      chmod(folder.path.c_str(), 0600);
      auto record = folder.Unlocked();
      EXPECT_TRUE(record->History(patient).empty());
    } else {
      EXPECT_FALSE(fs::exists(folder.path));
    }
  }
}

}  // namespace
}  // namespace records
