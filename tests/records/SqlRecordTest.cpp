/*
 * Exercises a record from creation to tampering: patients, visits and their corrections,
 * passphrases, locking, two programs at once, and the access log's hash chain. Tests build a
 * RecordFolder of their own, act through the Record interface, and often close and unlock again so
 * that the answers come from storage and not from memory. A record just created is already
 * unlocked; one merely opened must be unlocked before its patients can be read. The tampering
 * tests change rows with test::Sql, outside the program, and then look at what the record still
 * shows. The same tests also run against the PostgreSQL server when built for it.
 */
#include "records/SqlRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "model/AssessmentCode.h"
#include "records/Record.h"
#include "records/Vault.h"

namespace records {
namespace {

using test::Day;
using test::RecordFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the action and gives the kind of the RecordError it throws; any other exception passes
// through to GoogleTest. When nothing is thrown the failure is already recorded, so the BadInput
// returned can't make a test expecting BadInput pass.
RecordError::Kind KindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RecordError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no RecordError";
  return RecordError::Kind::BadInput;
}

// Unlike KindOf it records no failure when nothing is thrown; the fixed text it returns then
// doesn't contain what the callers look for.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RecordError& error) {
    return error.what();
  }
  return "(no error)";
}

// The log's actions, oldest first, without the names and times that vary from run to run.
std::vector<LogAction> Actions(Record& record) {
  std::vector<LogAction> actions;
  for (const LogEntry& entry : record.AccessLog())
    actions.push_back(entry.what);
  return actions;
}

TEST(SqlRecord, WhatIsStoredIsReadBackAfterClosingAndUnlockingAgain) {
  RecordFolder folder;
  PatientKey key = 0;
  VisitKey visitKey = 0;
  RiskModel::Visit visit = test::Visit(Day(2026, 3, 14), '2');
  // Accents, an empty line between two others and the optional fields are there because a loss in
  // encoding or joining would show in them.
  visit.notes.patient = {"Joaquina Fictícia", "A-17"};
  visit.notes.dateText = "14/03/2026";
  visit.notes.comments = {"Primeira linha", "", "Última linha, com acentos: ç ã é"};
  PatientData data = test::Patient("Joaquina Fictícia", "52998224725", "898001073005358");
  data.ident = "A-17";
  data.birth = Day(2015, 7, 1);
  {
    // This record is destroyed at the end of the block, so everything checked afterwards has been
    // through storage.
    auto record = folder.Created();
    EXPECT_TRUE(record->IsCreated());
    key = record->CreatePatient(data);
    visitKey = record->StoreVisit(key, visit);
    EXPECT_GT(key, 0);
    EXPECT_GT(visitKey, 0);
  }
  // Opened but not unlocked: the record can tell that it exists, while its patients stay out of
  // reach.
  auto record = test::OpenCheap(folder.path);
  EXPECT_TRUE(record->IsCreated());
  EXPECT_FALSE(record->IsUnlocked());
  EXPECT_EQ(KindOf([&] { record->Patients(); }), RecordError::Kind::Locked);
  record->Unlock(test::kPassphrase);

  const StoredPatient stored = record->Patient(key);
  EXPECT_EQ(stored.data, data);
  ASSERT_EQ(record->Patients().Size(), 1u);
  const PatientLine& line = record->Patients().Line(0);
  EXPECT_EQ(line.name, "Joaquina Fictícia");
  EXPECT_EQ(line.lastVisit, Day(2026, 3, 14));
  ASSERT_TRUE(line.lastChance.has_value());
  // The expected chance is worked out by the model from the same assessment, so the test holds no
  // figure that a change of the model would make stale.
  EXPECT_DOUBLE_EQ(*line.lastChance, RiskModel::ResultOf(visit.assessment)->Chance);

  const std::vector<HistoryEntry> history = record->History(key);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].latest.key, visitKey);
  EXPECT_EQ(history[0].latest.visit, visit);
  EXPECT_EQ(history[0].latest.code, RiskModel::EncodeAssessment(visit.assessment));
  EXPECT_EQ(history[0].latest.storedBy, DesktopUserName());
  EXPECT_EQ(history[0].versions, 1);
  // Neither the reads above nor the refused call on the locked record adds an entry; the unlock is
  // the last one.
  EXPECT_THAT(Actions(*record), ElementsAre(LogAction::CreateRecord, LogAction::CreatePatient,
                                            LogAction::Store, LogAction::Unlock));
  EXPECT_TRUE(record->CheckLog().intact);
}

TEST(SqlRecord, HistoryInTheOrderOfTheVisitsDaysAndTheLineShowsTheLatestDay) {
  RecordFolder folder;
  auto record = folder.Created();
  const PatientKey key = record->CreatePatient(test::Patient("Benedito Fictício"));
  // Stored out of order: an old paper visit typed in after a newer one.
  record->StoreVisit(key, test::Visit(Day(2025, 6, 1), '1'));
  // The visit of 2024 is stored last and that of 2025 first, so neither the order of storing nor
  // its reverse gives the expected history.
  record->StoreVisit(key, test::Visit(Day(2023, 2, 1), '0'));
  record->StoreVisit(key, test::Visit(Day(2024, 9, 9), '2'));
  std::vector<std::chrono::year_month_day> days;
  for (const HistoryEntry& entry : record->History(key))
    days.push_back(entry.latest.visit.assessment.date);
  EXPECT_THAT(days, ElementsAre(Day(2023, 2, 1), Day(2024, 9, 9), Day(2025, 6, 1)));
  // Run twice because the line is reached in two ways: kept up to date as visits are stored, then
  // built anew by the unlock.
  const auto lineShowsTheLatestDay = [&] {
    const PatientLine& line = record->Patients().Line(0);
    EXPECT_EQ(line.lastVisit, Day(2025, 6, 1));
    EXPECT_DOUBLE_EQ(*line.lastChance,
                     RiskModel::ResultOf(test::Visit(Day(2025, 6, 1), '1').assessment)->Chance);
  };
  lineShowsTheLatestDay();
  record->Lock();
  record->Unlock(test::kPassphrase);  // the line built from the file
  lineShowsTheLatestDay();
}

// A correction adds a version linked to the one it corrects and leaves that one as it was. The
// history has one entry per visit, showing the latest version, the first one's key and the number
// of versions.
TEST(SqlRecord, ACorrectionKeepsBothVersionsAndTheHistoryShowsTheLatest) {
  RecordFolder folder;
  auto record = folder.Created();
  const PatientKey key = record->CreatePatient(test::Patient("Clotilde Fictícia"));
  const VisitKey first = record->StoreVisit(key, test::Visit(Day(2026, 1, 10), '1'));
  RiskModel::Visit corrected = test::Visit(Day(2026, 1, 10), '2', "Dr. Revisor Fictício");
  const VisitKey second = record->CorrectVisit(first, corrected);

  const std::vector<HistoryEntry> history = record->History(key);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].latest.key, second);
  EXPECT_EQ(history[0].latest.corrects, first);
  EXPECT_EQ(history[0].latest.visit, corrected);
  EXPECT_EQ(history[0].first, first);
  EXPECT_EQ(history[0].versions, 2);
  EXPECT_DOUBLE_EQ(*record->Patients().Line(0).lastChance,
                   RiskModel::ResultOf(corrected.assessment)->Chance);

  // Either version's key leads to the whole chain, oldest first.
  for (const VisitKey asked : {first, second}) {
    const std::vector<StoredVisit> versions = record->Versions(asked);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].key, first);
    EXPECT_EQ(versions[0].visit, test::Visit(Day(2026, 1, 10), '1'));
    EXPECT_EQ(versions[1].key, second);
  }
  // The version corrected is no longer the latest: correcting it again conflicts, and nothing
  // is stored; the latest can be corrected.
  EXPECT_EQ(KindOf([&] { record->CorrectVisit(first, test::Visit(Day(2026, 1, 10), '0')); }),
            RecordError::Kind::Conflict);
  // Still two versions: the conflicting correction left nothing behind.
  EXPECT_EQ(record->Versions(first).size(), 2u);
  // A correction may also move the visit's day, here from 10 to 11 January, and it still counts as
  // a version of the same visit.
  const VisitKey third = record->CorrectVisit(second, test::Visit(Day(2026, 1, 11), '0'));
  EXPECT_EQ(record->History(key)[0].latest.key, third);
  EXPECT_EQ(record->History(key)[0].versions, 3);
  const std::vector<LogAction> actions = Actions(*record);
  // Three corrections were tried and one conflicted, so the log holds two: a refused correction
  // isn't logged as one.
  EXPECT_EQ(std::count(actions.begin(), actions.end(), LogAction::Correct), 2);
}

TEST(SqlRecord, TwoProgramsCorrectingTheSameVersionConflictInsteadOfOneBeingLost) {
  RecordFolder folder;
  PatientKey key = 0;
  VisitKey first = 0;
  {
    auto record = folder.Created();
    key = record->CreatePatient(test::Patient("Dalva Fictícia"));
    first = record->StoreVisit(key, test::Visit(Day(2026, 2, 2)));
  }
  // Both are unlocked while `first` is still the latest version, as with two chairs showing the
  // same visit.
  auto chairOne = folder.Unlocked();
  auto chairTwo = folder.Unlocked();
  chairOne->CorrectVisit(first, test::Visit(Day(2026, 2, 2), '2'));
  // The second program hasn't refreshed since the other's correction, so the conflict has to be
  // found in what is stored and not in what it last read.
  EXPECT_THAT(MessageOf([&] { chairTwo->CorrectVisit(first, test::Visit(Day(2026, 2, 2), '0')); }),
              HasSubstr("já foi corrigida"));
  // Versions and History show the other program's correction without a Refresh.
  EXPECT_EQ(chairTwo->Versions(first).size(), 2u);
  EXPECT_EQ(chairTwo->History(key)[0].latest.visit, test::Visit(Day(2026, 2, 2), '2'));
}

TEST(SqlRecord, ACpfOrCnsOfAnotherPatientIsRefused) {
  RecordFolder folder;
  auto record = folder.Created();
  // The last two digits of a CPF are check digits worked out from the nine before; for 529982247
  // they are 2 and 5. The number ending in 24 further down therefore fails.
  record->CreatePatient(test::Patient("Ernesto Fictício", "52998224725", "898001073005358"));
  // Two patients without numbers are both accepted: a missing CPF or CNS doesn't count as a
  // duplicate.
  record->CreatePatient(test::Patient("Sem Número Fictício"));
  record->CreatePatient(test::Patient("Outro Sem Número Fictício"));
  // The message writes the bare digits 52998224725 with their punctuation and names the patient
  // who holds the number.
  EXPECT_THAT(MessageOf([&] { record->CreatePatient(test::Patient("Fabiana", "52998224725")); }),
              HasSubstr("o CPF 529.982.247-25 já é de outro paciente (Ernesto Fictício)"));
  // This CPF is valid and new, so only the CNS, which is the first patient's, can cause the
  // refusal.
  EXPECT_EQ(KindOf([&] {
              record->CreatePatient(test::Patient("Fabiana", "11144477735", "898001073005358"));
            }),
            RecordError::Kind::Duplicate);
  EXPECT_EQ(record->Patients().Size(), 3u);
  // Refused before anything is stored: a wrong check digit, a name of blanks.
  EXPECT_EQ(KindOf([&] { record->CreatePatient(test::Patient("Gil", "52998224724")); }),
            RecordError::Kind::BadInput);
  EXPECT_EQ(KindOf([&] { record->CreatePatient(test::Patient("   ")); }),
            RecordError::Kind::BadInput);
  EXPECT_EQ(record->Patients().Size(), 3u);
}

TEST(SqlRecord, AVisitThatCannotBeStoredIsRefusedWithItsReason) {
  RecordFolder folder;
  auto record = folder.Created();
  PatientData data = test::Patient("Helena Fictícia");
  data.birth = Day(2020, 5, 5);
  const PatientKey key = record->CreatePatient(data);
  RiskModel::Visit noChoice = test::Visit(Day(2026, 1, 1));
  // A group of 0 means that none was chosen, and the message names the field.
  noChoice.assessment.group = 0;
  EXPECT_THAT(MessageOf([&] { record->StoreVisit(key, noChoice); }), HasSubstr("Grupo"));
  // The patient was born on 5 May 2020, so a visit in January 2019 comes before the birth.
  EXPECT_THAT(MessageOf([&] { record->StoreVisit(key, test::Visit(Day(2019, 1, 1))); }),
              HasSubstr("nascimento"));
  // The record has a single patient, so the next key belongs to nobody.
  EXPECT_EQ(KindOf([&] { record->StoreVisit(key + 1, test::Visit(Day(2026, 1, 1))); }),
            RecordError::Kind::BadInput);
  EXPECT_TRUE(record->History(key).empty());
}

TEST(SqlRecord, PassphrasesAndTheRecoveryKey) {
  RecordFolder folder;
  std::string recoveryKey;
  {
    auto record = test::OpenCheap(folder.path);
    EXPECT_FALSE(record->IsCreated());
    // A passphrase that is too short is refused before anything is made, so the Create that
    // follows can still succeed.
    EXPECT_EQ(KindOf([&] { record->Create("curta"); }), RecordError::Kind::BadInput);
    recoveryKey = record->Create(test::kPassphrase);
    record->CreatePatient(test::Patient("Iracema Fictícia"));
    // This passphrase is long enough; the refusal is because the record already exists, and a
    // second Create must not replace its keys.
    EXPECT_EQ(KindOf([&] { record->Create("outra senha longa o bastante"); }),
              RecordError::Kind::BadInput);
  }
  auto record = test::OpenCheap(folder.path);
  EXPECT_EQ(KindOf([&] { record->Unlock("cavalo azul do consultorio"); }),
            RecordError::Kind::WrongPassphrase);
  EXPECT_FALSE(record->IsUnlocked());
  // The recovery key opens the record without the passphrase, and the change below asks for no old
  // one: this is the way back after forgetting it.
  record->UnlockWithRecoveryKey(recoveryKey);
  EXPECT_EQ(record->Patients().Size(), 1u);

  const std::string changed = "outra frase, bem mais comprida";
  record->ChangePassphrase(changed);
  record->Lock();
  EXPECT_EQ(KindOf([&] { record->Unlock(test::kPassphrase); }), RecordError::Kind::WrongPassphrase);
  record->Unlock(changed);
  record->Lock();
  // Changing the passphrase leaves the recovery key given at creation in force.
  record->UnlockWithRecoveryKey(recoveryKey);
  EXPECT_EQ(record->Patients().Size(), 1u);
  // Unlocks that fail are logged although the record stays locked, and an unlock by recovery key
  // is logged like any other. The refused calls to Create leave no entry.
  EXPECT_THAT(Actions(*record),
              ElementsAre(LogAction::CreateRecord, LogAction::CreatePatient,
                          LogAction::FailedUnlock, LogAction::Unlock, LogAction::ChangePassphrase,
                          LogAction::FailedUnlock, LogAction::Unlock, LogAction::Unlock));
}

TEST(SqlRecord, LockingWipesTheKeyAndWhatWasDecrypted) {
  RecordFolder folder;
  auto record = folder.Created();
  record->CreatePatient(test::Patient("Judite Fictícia"));
  auto& sql = dynamic_cast<SqlRecord&>(*record);
  // Points into the vault's own memory and is read again after Lock, so the vault must keep that
  // memory for as long as the record lives.
  const std::uint8_t* key = sql.VaultForTest().KeyMemoryForTest();
  // Without this the check after Lock would also pass on a key that had been zero from the start.
  ASSERT_FALSE(std::all_of(key, key + Vault::kKeyBytes, [](std::uint8_t b) { return b == 0; }));
  record->Lock();
  EXPECT_TRUE(std::all_of(key, key + Vault::kKeyBytes, [](std::uint8_t b) { return b == 0; }));
  EXPECT_FALSE(record->IsUnlocked());
  // Each call must fail as Locked before anything else is looked at, such as whether patient 1 has
  // a history.
  for (const std::function<void()>& use : std::vector<std::function<void()>>{
           [&] { record->Patients(); },
           [&] { record->CreatePatient(test::Patient("Outra")); },
           [&] { record->History(1); },
       })
    EXPECT_EQ(KindOf(use), RecordError::Kind::Locked);
}

TEST(SqlRecord, RefreshBringsInWhatAnotherProgramStored) {
  RecordFolder folder;
  auto mine = folder.Created();
  const PatientKey known = mine->CreatePatient(test::Patient("Lúcia Fictícia"));
  auto theirs = folder.Unlocked();
  const PatientKey added = theirs->CreatePatient(test::Patient("Mário Fictício"));
  theirs->StoreVisit(known, test::Visit(Day(2026, 4, 4)));
  // The patient list is held in memory, so the other program's patient isn't in it until Refresh.
  EXPECT_EQ(mine->Patients().Size(), 1u);
  mine->Refresh();
  ASSERT_EQ(mine->Patients().Size(), 2u);
  EXPECT_TRUE(mine->Patients().PositionOf(added).has_value());
  EXPECT_EQ(mine->Patients().Line(*mine->Patients().PositionOf(known)).lastVisit, Day(2026, 4, 4));
  // A patient another program stored can be given a visit before a refresh.
  theirs->CreatePatient(test::Patient("Nair Fictícia"));
  // The key comes from the other program's list, where the search finds "Nair" from lower-case
  // letters; `mine` has not seen this patient.
  const PatientKey late = theirs->Patients().Line(theirs->Patients().Find("nair")[0]).key;
  EXPECT_GT(mine->StoreVisit(late, test::Visit(Day(2026, 4, 5))), 0);
}

// The access log's chain, broken behind the program's back in each way it can be.
TEST(SqlRecord, TheLogsChainShowsAnEditedRemovedOrSwappedEntry) {
  // One way of altering the log, and the sequence of the first entry at which the check must then
  // fail.
  struct Tamper {
    const char* what;
    const char* sql;
    std::int64_t brokenAt;
  };
  // An edited entry fails at itself, because its hash no longer fits its contents. With entry 3
  // removed, 4 is the first to fail, since it was chained to 3 and now follows 2. The swap goes
  // through -1 so that two rows never hold the same number, and breaks at 2.
  const Tamper tampers[] = {
      {"edited", "UPDATE access_log SET who = 'outra pessoa' WHERE sequence = 3", 3},
      {"patient changed", "UPDATE access_log SET patient = 12345 WHERE sequence = 4", 4},
      {"removed", "DELETE FROM access_log WHERE sequence = 3", 4},
      {"swapped",
       "UPDATE access_log SET sequence = -1 WHERE sequence = 2;"
       "UPDATE access_log SET sequence = 2 WHERE sequence = 3;"
       "UPDATE access_log SET sequence = 3 WHERE sequence = -1",
       2},
  };
  for (const Tamper& tamper : tampers) {
    RecordFolder folder;
    {
      auto record = folder.Created();                                                  // 1
      const PatientKey key = record->CreatePatient(test::Patient("Otília Fictícia"));  // 2
      record->StoreVisit(key, test::Visit(Day(2026, 5, 5)));                           // 3
      record->Note(LogAction::Export, key);                                            // 4
      record->Note(LogAction::OpenPatient, key);                                       // 5
      EXPECT_TRUE(record->CheckLog().intact);
    }
    EXPECT_EQ(test::Sql(folder.path, tamper.sql), "") << tamper.what;
    // Tampering doesn't keep the record from being unlocked; the break is reported by CheckLog.
    auto record = folder.Unlocked();
    const LogCheck check = record->CheckLog();
    EXPECT_FALSE(check.intact) << tamper.what;
    EXPECT_EQ(check.brokenAt, tamper.brokenAt) << tamper.what;
  }
}

// A log of some thousands of entries, which the unlock checks in ranges at once: an entry
// altered on either side of a range's end, or removed, is found where following the chain one
// entry after another finds it.
TEST(SqlRecord, ALongLogCheckedInRangesFindsWhatTheChainFinds) {
  constexpr std::int64_t kEntries = 12000;
  struct Tamper {
    const char* what;
    std::string sql;
    std::int64_t brokenAt;
  };
  // The untouched log comes first: if the rows built below were not chained as the record does it,
  // this case would fail. A brokenAt of 0 stands for an intact chain.
  std::vector<Tamper> tampers{{"nothing", "SELECT 1", 0}};
  // With 12000 entries these are 1, 3000, 3001, 6000, 4001, 11999 and 12000: the two ends of the
  // log and entries next to where ranges may meet.
  for (const std::int64_t at : {std::int64_t{1}, kEntries / 4, kEntries / 4 + 1, kEntries / 2,
                                kEntries / 3 + 1, kEntries - 1, kEntries})
    tampers.push_back(
        {"edited", "UPDATE access_log SET who = 'x' WHERE sequence = " + std::to_string(at), at});
  // A removed entry is noticed at its successor: without 3000, the check fails at 3001.
  for (const std::int64_t at : {kEntries / 4, kEntries / 4 + 1, kEntries / 2 + 1})
    tampers.push_back(
        {"removed", "DELETE FROM access_log WHERE sequence = " + std::to_string(at), at + 1});
  for (const Tamper& tamper : tampers) {
    SCOPED_TRACE(std::string(tamper.what) + " " + tamper.sql);
    RecordFolder folder;
    // Creates the record and closes it at once, which leaves a log of one entry; the loop below
    // goes on from 2.
    folder.Created().reset();
    // Entries written straight into the file, each chained to the one before as the record
    // chains them.
    std::string rows = "BEGIN;";
    // The hash of that only entry starts the chain. It comes as hexadecimal text and is read two
    // digits at a time, so "0A" becomes the byte 10.
    Bytes previous = [&] {
      const std::string hex = test::Sql(folder.path, "SELECT hex(hash) FROM access_log");
      Bytes bytes;
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      return bytes;
    }();
    for (std::int64_t sequence = 2; sequence <= kEntries; ++sequence) {
      const auto what = static_cast<int>(LogAction::OpenPatient);
      // The values hashed must be exactly those of the row inserted below, and each result feeds
      // the next hash.
      previous = ChainedHash(previous, sequence, 1700000000 + sequence, "quem", what, sequence);
      std::string hex;
      for (const std::uint8_t byte : previous) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // The high four bits give the first digit and the low four the second: the byte 167
        // becomes "A7".
        hex += {kDigits[byte >> 4], kDigits[byte & 15]};
      }
      rows += "INSERT INTO access_log VALUES (" + std::to_string(sequence) + ", " +
              std::to_string(1700000000 + sequence) + ", 'quem', " + std::to_string(what) + ", " +
              std::to_string(sequence) + ", x'" + hex + "');";
    }
    // All the rows go in as one transaction, which spares a commit for each of the thousands of
    // inserts.
    ASSERT_EQ(test::Sql(folder.path, rows + "COMMIT;"), "");
    // The "nothing" case is a SELECT and returns a value, so the result can't be compared with an
    // empty string; rfind from position 0 only asks whether it begins with "error".
    ASSERT_EQ(test::Sql(folder.path, tamper.sql).rfind("error", 0), std::string::npos);
    auto record = folder.Unlocked();
    const LogCheck check = record->CheckLog();
    EXPECT_EQ(check.intact, tamper.brokenAt == 0);
    EXPECT_EQ(check.brokenAt, tamper.brokenAt);
    // The second call goes on from where the first check ended and must not forget a break already
    // found.
    EXPECT_EQ(record->CheckLog().intact, check.intact);  // and checked on from there
  }
}

// After the unlock's check from the first entry, a later check starts from the entry it checked
// last: an entry written since, or that last one, altered meanwhile is found without unlocking
// again.
TEST(SqlRecord, TheLogIsCheckedOnAgainFromWhereTheUnlocksCheckEnded) {
  RecordFolder folder;
  auto record = folder.Created();
  const PatientKey key = record->CreatePatient(test::Patient("Pietra Fictícia"));
  record->Lock();
  record->Unlock(test::kPassphrase);
  ASSERT_TRUE(record->CheckLog().intact);
  // The log holds the creation, the patient and the unlock, so this is entry 3, the one where the
  // unlock's check ended.
  const std::string last = std::to_string(record->AccessLog().back().sequence);
  EXPECT_EQ(test::Sql(folder.path, "UPDATE access_log SET at = at + 1 WHERE sequence = " + last),
            "");
  EXPECT_EQ(record->CheckLog().brokenAt, std::stoll(last));
  record->Lock();
  record->Unlock(test::kPassphrase);
  // A new, properly written entry at the end doesn't hide the break further back.
  record->Note(LogAction::OpenPatient, key);
  EXPECT_FALSE(record->CheckLog().intact);  // broken at the unlock, broken after
}

// A sealed value moved or altered behind the program's back does not open, and is not shown.
TEST(SqlRecord, ASealedRowCopiedOntoAnotherOrAlteredIsNotShown) {
  RecordFolder folder;
  PatientKey ana = 0;
  PatientKey bia = 0;
  VisitKey anaVisit = 0;
  VisitKey biaVisit = 0;
  {
    auto record = folder.Created();
    ana = record->CreatePatient(test::Patient("Ana Fictícia"));
    bia = record->CreatePatient(test::Patient("Bia Fictícia"));
    anaVisit = record->StoreVisit(ana, test::Visit(Day(2026, 1, 1), '2'));
    biaVisit = record->StoreVisit(bia, test::Visit(Day(2026, 1, 2), '0'));
    // A second visit for Bia, left untouched, so that her history still has something to show once
    // the first no longer opens.
    record->StoreVisit(bia, test::Visit(Day(2026, 1, 3), '2'));
    record->CorrectVisit(anaVisit, test::Visit(Day(2026, 1, 1), '1'));
  }
  const std::string a = std::to_string(ana);
  const std::string b = std::to_string(bia);
  const std::string av = std::to_string(anaVisit);
  const std::string bv = std::to_string(biaVisit);
  // Copies Ana's sealed patient data and her first visit onto Bia's rows. The bytes are whole and
  // were sealed with the record's own key, so they can only be refused if a seal also depends on
  // the row it was made for.
  EXPECT_EQ(test::Sql(folder.path,
                      "UPDATE patients SET sealed = (SELECT sealed FROM patients WHERE key = " + a +
                          ") WHERE key = " + b + ";" +
                          "UPDATE visits SET sealed = (SELECT sealed FROM visits WHERE key = " +
                          av + ") WHERE key = " + bv + ";"),
            "");
  auto record = folder.Unlocked();
  // The unlock leaves out the patient whose row doesn't open and still lists the other, while
  // asking for that patient by key, below, reports Corrupt.
  ASSERT_EQ(record->Patients().Size(), 1u);
  EXPECT_EQ(record->Patients().Line(0).name, "Ana Fictícia");
  EXPECT_EQ(record->History(ana)[0].versions, 2);
  EXPECT_EQ(KindOf([&] { record->Patient(bia); }), RecordError::Kind::Corrupt);
  // Bia's first visit bore Ana's seal: only her second is shown.
  const std::vector<HistoryEntry> history = record->History(bia);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].latest.visit.assessment.date, Day(2026, 1, 3));
  // Closed before the next changes, so the unlock that follows reads the altered rows afresh.
  record.reset();

  // A flipped byte of a sealed value; a correction's link to the version it corrects changed in
  // the clear (its sealed copy of the link no longer agrees).
  test::FlipSealedByte(folder.path, "patients", ana, 30);
  // Without its link Ana's correction would pass for a first version and show up as a second
  // visit.
  EXPECT_EQ(test::Sql(folder.path, "UPDATE visits SET corrects = NULL WHERE corrects = " + av), "");
  record = folder.Unlocked();
  // Neither patient opens now: Ana's seal has a flipped byte, and Bia's row still bears the seal
  // copied from Ana.
  EXPECT_EQ(record->Patients().Size(), 0u);
  // Ana's visits are sealed separately from her patient row, so her history can still be read.
  // Only the first version remains, as the correction whose link was changed is left out.
  const std::vector<HistoryEntry> anas = record->History(ana);
  ASSERT_EQ(anas.size(), 1u);
  EXPECT_EQ(anas[0].latest.key, anaVisit);
  EXPECT_EQ(anas[0].versions, 1);
}

}  // namespace
}  // namespace records
