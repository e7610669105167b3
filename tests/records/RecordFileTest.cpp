// The record's SQLite file: how it is made, what it refuses to open, its versions, its copies and
// what the bytes on disk give away.
#include <sqlite3.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QChar>
#include <QString>

#include "StoreTestSupport.h"
#include "records/Record.h"
#include "records/Schema.h"
#include "records/SqlDialect.h"
#include "records/SqliteFiles.h"

namespace records {
namespace {

namespace fs = std::filesystem;
using test::Day;
using test::RecordFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// The mask drops the file type and keeps the rwx bits along with set-user-ID, set-group-ID and
// sticky: a regular file with st_mode 0100600 gives 0600. An extra bit such as sticky therefore
// fails a comparison too.
unsigned ModeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// The bare names in `folder`, without going into subfolders. Directory iteration has no fixed
// order, so they are sorted to let tests compare whole listings.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The versions a database says were applied to it, "1,2,...".
std::string AppliedVersions(const std::string& path) {
  return test::Sql(path,
                   "SELECT group_concat(version) FROM (SELECT version FROM schema_version ORDER "
                   "BY version)");
}

// The versions of SchemaSteps() joined the way AppliedVersions joins them, so the two strings
// compare directly: steps 1, 2 and 3 give "1,2,3". AppliedVersions sorts by version, so the match
// also needs the steps to be listed in ascending order.
std::string EveryVersion() {
  std::string versions;
  for (const SchemaStep& step : SchemaSteps())
    versions += (versions.empty() ? "" : ",") + std::to_string(step.version);
  return versions;
}

// `record` stays open to the end of the test: SQLite removes the -wal file when the last
// connection closes, so the log's mode can be read only while the record lives. The patient is
// created first so that there are writes to log.
TEST(RecordFile, ANewRecordIsPrivateAndWritesAheadOfALog) {
  RecordFolder folder;
  const std::string path = folder.File("Odontorisco/dados") + "/prontuario.db";
  auto record = test::OpenCheap(path);
  record->Create(test::kPassphrase);
  record->CreatePatient(test::Patient("Quitéria Fictícia"));
  EXPECT_EQ(ModeOf(fs::path(path).parent_path().string()), 0700u);
  EXPECT_EQ(ModeOf(path), 0600u);
  ASSERT_TRUE(fs::exists(path + "-wal"));
  EXPECT_EQ(ModeOf(path + "-wal"), 0600u);
  EXPECT_EQ(test::Sql(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(AppliedVersions(path), EveryVersion());
}

// Each kind of file the record must not open, made from a closed record of one patient; after
// the refusal the file is byte for byte what it was.
TEST(RecordFile, ADamagedForeignOrNewerFileIsRefusedAndLeftUntouched) {
  // `make` spoils the file at the path it is given, `kind` and `says` are the error's kind and a
  // piece of its message, and `what` names the case when an expectation fails.
  struct Damage {
    const char* what;
    std::function<void(const std::string& path)> make;
    RecordError::Kind kind;
    const char* says;
  };
  // `keep` is captured by value because the returned function runs long after cut() has returned.
  const auto cut = [](std::size_t keep) {
    return [keep](const std::string& path) {
      test::WriteBytes(path, test::FileBytes(path).substr(0, keep));
    };
  };
  // The two cuts differ in what survives: half the file still has SQLite's whole 100-byte header,
  // while 60 bytes end inside it, and the expected messages tell the two apart.
  const Damage damages[] = {
      {"cut to half",
       [](const std::string& path) {
         const std::string bytes = test::FileBytes(path);
         test::WriteBytes(path, bytes.substr(0, bytes.size() / 2));
       },
       RecordError::Kind::Corrupt, "cortado"},
      {"cut inside its header", cut(60), RecordError::Kind::Corrupt, "curto demais"},
      {"a text file",
       [](const std::string& path) {
         test::WriteBytes(path, "Nome;CPF\nAna;52998224725\n" + std::string(5000, 'x'));
       },
       RecordError::Kind::Corrupt, "não é um prontuário"},
      {"another program's database",
       [](const std::string& path) {
         // The record is removed first so that Sql starts a new database. With the old file in
         // place, the agenda table would merely be added to a valid record.
         fs::remove(path);
         test::Sql(path, "CREATE TABLE agenda (dia TEXT); INSERT INTO agenda VALUES ('2026')");
       },
       RecordError::Kind::Corrupt, "não é um prontuário"},
      {"a later version",
       [](const std::string& path) {
         // One past the current version, computed so that the case stays newer as steps are added:
         // with a current version of 3 it writes 4.
         test::Sql(path, "INSERT INTO schema_version VALUES (" +
                             std::to_string(CurrentSchemaVersion() + 1) + ", 0)");
       },
       RecordError::Kind::NewerVersion, "versão mais nova"},
      {"a page of the patients overwritten",
       [](const std::string& path) {
         std::string bytes = test::FileBytes(path);
         // SQLite numbers its pages from 1, so root page 5 starts at byte 4 * 4096 = 16384. The
         // sum takes the record's pages to be 4096 bytes long.
         const std::size_t page =
             4096 * (std::stoul(test::Sql(
                         path, "SELECT rootpage FROM sqlite_master WHERE name = 'patients'")) -
                     1);
         // As many bytes go in as come out, so the file keeps its length and the case tests
         // damaged content, not another cut.
         bytes.replace(page, 4096, std::string(4096, '\x5a'));
         test::WriteBytes(path, bytes);
       },
       RecordError::Kind::Corrupt, "danificado"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    RecordFolder folder;
    {
      // The block closes the record before the damage is done, so that its writes are in the main
      // file and no longer in the log beside it.
      auto record = folder.Created();
      record->CreatePatient(test::Patient("Rita Fictícia"));
    }
    damage.make(folder.path);
    const std::string before = test::FileBytes(folder.path);
    // Opening and unlocking are both inside the try, because a refusal may come from either;
    // ADD_FAILURE is reached only when neither threw.
    try {
      auto record = test::OpenCheap(folder.path);
      record->Unlock(test::kPassphrase);
      ADD_FAILURE() << "opened";
    } catch (const RecordError& error) {
      EXPECT_EQ(error.kind(), damage.kind) << error.what();
      EXPECT_THAT(error.what(), HasSubstr(damage.says));
    }
    EXPECT_EQ(test::FileBytes(folder.path), before);
  }
}

// The fixture databases of every earlier version, made from that version's own statements, are
// brought to the current one and then work as a new record does.
TEST(RecordFile, EveryEarlierVersionIsMigrated) {
  // Version 0 is a database with no step applied, and the last one tried is just below the
  // current: with a current version of 3, the loop builds 0, 1 and 2.
  for (int version = 0; version < CurrentSchemaVersion(); ++version) {
    SCOPED_TRACE(version);
    RecordFolder folder;
    std::string statements;
    for (const SchemaStep& step : SchemaSteps()) {
      // Stopping at the first later step relies on SchemaSteps() being in ascending order; an
      // earlier step listed after it would be left out.
      if (step.version > version)
        break;
      for (const std::string& statement :
           StatementsOf(step, SqliteDialect().keyType, SqliteDialect().bytesType))
        statements += statement + ";";
      statements += "INSERT INTO schema_version VALUES (" + std::to_string(step.version) + ", 0);";
    }
    test::Sql(folder.path, statements.empty() ? "PRAGMA user_version = 0" : statements);
    {
      // Created() meets tables that already exist here, unlike in the other tests. The block
      // closes the record before the file's versions are read and it is opened again.
      auto record = folder.Created();
      const PatientKey key = record->CreatePatient(test::Patient("Sebastião Fictício"));
      record->StoreVisit(key, test::Visit(Day(2026, 6, 6)));
    }
    EXPECT_EQ(AppliedVersions(folder.path), EveryVersion());
    auto record = folder.Unlocked();
    EXPECT_EQ(record->History(record->Patients().Line(0).key).size(), 1u);
  }
}

// A record the first version wrote (tests/records/fixtures, never made anew) reads as it was
// written.
TEST(RecordFile, TheFirstVersionsRecordReadsAsItWasWritten) {
  RecordFolder folder;
  // The test works on a copy because unlocking adds an entry to the access log, and the fixture
  // itself must stay as the first version left it.
  fs::copy_file(ODONTORISCO_RECORD_FIXTURES "/prontuario-v1.db", folder.path);
  auto record = OpenSqliteRecord(folder.path, Vault::kCheapestDerivation);
  record->Unlock(test::kPassphrase);
  EXPECT_TRUE(record->CheckLog().intact);
  const PatientIndex& patients = record->Patients();
  ASSERT_EQ(patients.Size(), 2u);
  // The fixture's CPF was given as bare digits, 52998224725, so this also shows that a search with
  // dots and dash finds it.
  const std::vector<std::size_t> found = patients.Find("529.982.247-25");
  ASSERT_EQ(found.size(), 1u);
  const PatientLine& line = patients.Line(found[0]);
  EXPECT_EQ(line.name, "Rosalina Fictícia de Exemplo");
  EXPECT_EQ(line.ident, "FX-1");
  EXPECT_EQ(line.cns, "898001073005358");
  EXPECT_EQ(line.birth, Day(2016, 2, 29));
  EXPECT_EQ(line.lastVisit, Day(2025, 5, 21));
  const std::vector<HistoryEntry> history = record->History(line.key);
  // One entry per visit, the oldest first, with corrections counted inside it. The visit of
  // 2024-05-20 was stored with score "1" and corrected to "2": it has 2 versions, its latest reads
  // "2", and the first of Versions() still reads "1".
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].versions, 2);
  EXPECT_EQ(history[0].latest.visit.assessment.scores[0], "2");
  EXPECT_EQ(history[0].latest.visit.notes.comments.back(), "Corrigida: experiência de cárie.");
  EXPECT_EQ(history[0].latest.visit.notes.dateText, "20/05/2024");
  EXPECT_EQ(record->Versions(history[0].first)[0].visit.assessment.scores[0], "1");
  EXPECT_EQ(history[1].latest.visit.assessment.date, Day(2025, 5, 21));
}

// The one visit stored after the copy tells the two files apart: the restored record has 1 visit,
// the replaced one 2.
TEST(RecordFile, ABackupIsOneConsistentPrivateFileAndRestoringKeepsTheReplacedAside) {
  RecordFolder folder;
  const std::string backup = folder.File("copia.db");
  PatientKey key = 0;
  {
    auto record = folder.Created();
    key = record->CreatePatient(test::Patient("Ursula Fictícia"));
    record->StoreVisit(key, test::Visit(Day(2026, 7, 1)));
    record->Backup(backup);
    // Stored after the copy: only the file kept aside has it.
    record->StoreVisit(key, test::Visit(Day(2026, 7, 2)));
  }
  // The copy must stand alone: a log left beside it would hold writes that are lost when only the
  // .db file is carried away.
  EXPECT_FALSE(fs::exists(backup + "-wal"));
  EXPECT_EQ(ModeOf(backup), 0600u);
  const BackupCheck check = CheckSqliteBackup(backup);
  EXPECT_TRUE(check.usable) << check.problem;
  EXPECT_EQ(check.schemaVersion, CurrentSchemaVersion());

  const std::string aside = RestoreSqliteBackup(backup, folder.path);
  EXPECT_THAT(aside, MatchesRegex(".*/prontuario-substituido-[0-9]{4}-[0-9]{2}-[0-9]{2}\\.db"));
  // The whole listing is compared, so a leftover log or temporary file fails the test. The
  // replaced file sorts before "prontuario.db" because '-' comes before '.'.
  EXPECT_THAT(FilesIn(folder.folder.path().toStdString()),
              ElementsAre("copia.db", fs::path(aside).filename().string(), "prontuario.db"));
  {
    auto restored = folder.Unlocked();
    EXPECT_EQ(restored->History(key).size(), 1u);
    // Unlocked() has just logged its own unlock, so the restore is the entry before the last.
    EXPECT_EQ(restored->AccessLog().back().what, LogAction::Unlock);
    const std::vector<LogEntry> log = restored->AccessLog();
    EXPECT_EQ(log[log.size() - 2].what, LogAction::Restore);
    EXPECT_TRUE(restored->CheckLog().intact);
  }
  auto replaced = OpenSqliteRecord(aside, Vault::kCheapestDerivation);
  replaced->Unlock(test::kPassphrase);
  EXPECT_EQ(replaced->History(key).size(), 2u);
}

TEST(RecordFile, ADamagedBackupIsRefusedAndNothingIsReplaced) {
  RecordFolder folder;
  const std::string backup = folder.File("copia.db");
  {
    auto record = folder.Created();
    record->CreatePatient(test::Patient("Vicente Fictício"));
    record->Backup(backup);
  }
  const std::string bytes = test::FileBytes(backup);
  // Losing the last 4096 bytes leaves the start of the file as it was, so the damage has to be
  // noticed from what is missing at the end.
  test::WriteBytes(backup, bytes.substr(0, bytes.size() - 4096));
  const std::string before = test::FileBytes(folder.path);
  // Taken after the backup is cut and before the restore is tried, so that a record set aside, or
  // a partial copy left behind, shows up as a changed listing.
  const std::vector<std::string> files = FilesIn(folder.folder.path().toStdString());

  const BackupCheck check = CheckSqliteBackup(backup);
  EXPECT_FALSE(check.usable);
  EXPECT_THAT(check.problem, HasSubstr("cortado"));
  // A backup that does not exist is reported as unusable through the result, not by an exception.
  EXPECT_EQ(CheckSqliteBackup(folder.File("nenhuma.db")).usable, false);
  try {
    RestoreSqliteBackup(backup, folder.path);
    ADD_FAILURE() << "restored";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.kind(), RecordError::Kind::Corrupt);
    EXPECT_THAT(error.what(), HasSubstr("A cópia não foi restaurada"));
  }
  EXPECT_EQ(test::FileBytes(folder.path), before);
  EXPECT_EQ(FilesIn(folder.folder.path().toStdString()), files);
}

// What a stolen file gives away: none of the patient's texts, in any of the encodings and cases
// a search of the disk would try.
TEST(RecordFile, TheFileItsLogAndABackupHoldNoneOfThePatientsTexts) {
  const std::vector<QString> secrets = {
      QStringLiteral("Zuleica Quintanilha Fictícia"),
      QStringLiteral("Quintanilha"),
      QStringLiteral("ZQ-4471"),
      QStringLiteral("52998224725"),
      QStringLiteral("529.982.247-25"),
      QStringLiteral("898001073005358"),
      QStringLiteral("Alergia a morango silvestre"),
      QStringLiteral("Anacleto Vieira Examinador"),
      QStringLiteral("Anacleto"),
      QStringLiteral("14/03/2026"),
  };
  // Nine forms of a text: as written, lowered and uppered, each in UTF-8 and in UTF-16 of both
  // byte orders. 'Z' (U+005A) is 5A 00 in little-endian order and 00 5A in big-endian.
  const auto encodings = [](const QString& text) {
    std::vector<std::string> forms;
    for (const QString& cased : {text, text.toLower(), text.toUpper()}) {
      forms.push_back(cased.toStdString());
      std::string le;
      std::string be;
      for (const QChar c : cased) {
        le += {static_cast<char>(c.unicode() & 0xff), static_cast<char>(c.unicode() >> 8)};
        be += {static_cast<char>(c.unicode() >> 8), static_cast<char>(c.unicode() & 0xff)};
      }
      forms.push_back(le);
      forms.push_back(be);
    }
    return forms;
  };
  // The secrets found in the file.
  const auto found = [&](const std::string& path) {
    const std::string bytes = test::FileBytes(path);
    // A missing or empty file would hold no secret and pass unnoticed, so it fails here.
    EXPECT_GT(bytes.size(), 0u) << path;
    std::string lowered = bytes;
    // Lowering the file's bytes catches mixed case that none of the three casings matches. It goes
    // byte by byte, so it serves unaccented letters.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    std::vector<std::string> secretsFound;
    for (const QString& secret : secrets)
      for (const std::string& form : encodings(secret))
        if (bytes.find(form) != std::string::npos || lowered.find(form) != std::string::npos) {
          secretsFound.push_back(secret.toStdString());
          // Leaves only the loop over forms: a secret is listed once however many forms match, and
          // the next secret is still tried.
          break;
        }
    return secretsFound;
  };

  RecordFolder folder;
  const std::string backup = folder.File("copia.db");
  auto record = folder.Created();
  PatientData data =
      test::Patient("Zuleica Quintanilha Fictícia", "52998224725", "898001073005358");
  data.ident = "ZQ-4471";
  data.birth = Day(2014, 3, 14);
  const PatientKey key = record->CreatePatient(data);
  RiskModel::Visit visit = test::Visit(Day(2026, 3, 14), '1', "Anacleto Vieira Examinador");
  visit.notes.patient = {data.name, data.ident};
  visit.notes.dateText = "14/03/2026";
  visit.notes.comments = {"Alergia a morango silvestre"};
  record->StoreVisit(key, visit);
  // Correcting with the same texts puts a second version of them on disk, so both ways of writing
  // a visit are searched.
  record->CorrectVisit(record->History(key)[0].latest.key, visit);
  record->Backup(backup);
  // While the record is open its latest writes are in the log beside the file.
  EXPECT_THAT(found(folder.path + "-wal"), IsEmpty());
  EXPECT_THAT(found(backup), IsEmpty());
  // Closing the last connection moves the log's contents into the main file, which is then
  // searched with everything in it.
  record.reset();
  EXPECT_THAT(found(folder.path), IsEmpty());
  // The search finds what it looks for: the same texts stored in the clear are found.
  const std::string plain = folder.File("claro.db");
  // "ZULEICA quintanilha" matches none of the casings as it stands and is found only in the
  // lowered bytes, so this checks that path too.
  test::Sql(plain,
            "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('ZULEICA quintanilha "
            "fictícia');");
  EXPECT_THAT(found(plain), ElementsAre("Zuleica Quintanilha Fictícia", "Quintanilha"));
}

}  // namespace
}  // namespace records
