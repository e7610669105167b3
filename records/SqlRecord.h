#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <QString>

#include "records/Payloads.h"
#include "records/Record.h"
#include "records/SqlDialect.h"
#include "records/Vault.h"

class QSqlDatabase;
class QSqlQuery;
class QVariant;

// The record over a Qt SQL connection: the same tables and queries on SQLite and on PostgreSQL,
// what differs in the dialect (SqlDialect.h). Every write is one transaction, the access log's
// entry of it included. What the program reads is opened with the vault, each row against its
// own identity: a row that does not open (altered, or copied from another row) is not shown.
namespace records {

// Brings the database of `connection` to CurrentSchemaVersion() in one transaction, from any
// earlier version (none: a new database). RecordError::NewerVersion for a database of a later
// program, which is left as it is.
void MigrateSchema(QSqlDatabase& database, const SqlDialect& dialect);

// The message for a database of a later program, at `version`.
std::string NewerVersionMessage(int version);

class SqlRecord final : public Record {
 public:
  // How a copy of the whole database is written (Backup): the dialect's own way.
  using CopyWriter = std::function<void(QSqlDatabase& database, const std::string& path)>;

  // Takes over the open connection `connection` (a QSqlDatabase connection name) to a database
  // already at CurrentSchemaVersion(), and removes it when destroyed. `who` is what the log and
  // stored_by say: the desktop's user name, or the server's role. New passphrases are derived at
  // `cost` (Vault::kDerivationCost but in tests).
  SqlRecord(QString connection, const SqlDialect& dialect, std::string who, DerivationCost cost,
            CopyWriter writeCopy);
  ~SqlRecord() override;
  SqlRecord(const SqlRecord&) = delete;
  SqlRecord& operator=(const SqlRecord&) = delete;

  bool IsCreated() override;
  std::string Create(std::string_view passphrase) override;
  void Unlock(std::string_view passphrase) override;
  void UnlockWithRecoveryKey(std::string_view recoveryKey) override;
  void ChangePassphrase(std::string_view newPassphrase) override;
  void Lock() override;
  bool IsUnlocked() const override;

  const PatientIndex& Patients() const override;
  void Refresh() override;
  StoredPatient Patient(PatientKey key) override;
  PatientKey CreatePatient(const PatientData& data) override;

  std::vector<HistoryEntry> History(PatientKey patient) override;
  std::vector<StoredVisit> Versions(VisitKey anyVersion) override;
  VisitKey StoreVisit(PatientKey patient, const RiskModel::Visit& visit) override;
  VisitKey CorrectVisit(VisitKey latest, const RiskModel::Visit& corrected) override;

  void Note(LogAction action, std::optional<PatientKey> patient) override;
  std::vector<LogEntry> AccessLog() override;
  LogCheck CheckLog() override;

  void Backup(const std::string& path) override;

  // For the tests of the keys' wiping.
  const Vault& VaultForTest() const { return vault_; }
  // The Qt SQL connection, for the benchmarks' generator (which stores without syncing).
  const QString& ConnectionName() const { return connection_; }

 private:
  class WriteTransaction;

  QSqlDatabase Database() const;
  // Prepares and runs `sql` with its positional values; throws the dialect's RecordError, whose
  // message starts with `refused`, when it fails.
  QSqlQuery Run(const char* sql, const std::vector<QVariant>& values, std::string_view refused);
  void RequireUnlocked() const;
  std::optional<WrappedKeys> ReadKeys();
  void UnlockWith(const std::function<bool(const WrappedKeys&)>& unlock);
  // Appends an entry to the access log, inside the caller's transaction.
  void AppendLog(LogAction action, std::optional<PatientKey> patient, std::string_view refused);
  void WriteLog(LogAction action, std::optional<PatientKey> patient, std::string_view refused);

  std::optional<StoredPatient> OpenPatientRow(PatientKey key, const QByteArray& sealed,
                                              StoredAt storedAt) const;
  std::optional<StoredVisit> OpenVisitRow(const QSqlQuery& row) const;
  // Every version of the patient's visits that opens, in no order.
  std::vector<StoredVisit> VisitRowsOf(PatientKey patient);
  // The patient's line of the list, from their row and their visits' latest versions.
  static PatientLine LineOf(const StoredPatient& patient, const std::vector<StoredVisit>& visits);
  void BuildIndex();
  void CheckVisit(PatientKey patient, const RiskModel::Visit& visit);
  VisitKey InsertVisit(PatientKey patient, const RiskModel::Visit& visit,
                       std::optional<VisitKey> corrects, LogAction action,
                       std::string_view refused);

  // Runs work(database, part) for each part 0..parts-1 on a thread of its own, with a connection
  // of its own to the record's database, and rethrows the first failure. For reading only.
  void ReadInParallel(
      int parts, const std::function<void(const QSqlDatabase& database, int part)>& work) const;
  QSqlQuery RunOn(const QSqlDatabase& database, const char* sql,
                  const std::vector<QVariant>& values, std::string_view refused) const;

  QString connection_;
  const SqlDialect& dialect_;
  std::string who_;
  CopyWriter writeCopy_;
  Vault vault_;
  PatientIndex index_;
  // Every visit row read or written since the unlock, so that Refresh knows the others': those of
  // the unlock, sorted, and those after it.
  struct KnownVisits {
    std::vector<VisitKey> atUnlock;
    std::unordered_set<VisitKey> since;
    bool Contains(VisitKey key) const {
      return std::binary_search(atUnlock.begin(), atUnlock.end(), key) || since.contains(key);
    }
    void Clear() {
      atUnlock = {};
      since = {};
    }
  };
  KnownVisits knownVisits_;
  std::int64_t rowsSeen_ = 0;  // of patients and visits, since the unlock
  // How far the log was followed since the unlock: the last entry checked and the hash before
  // it (from which the next check starts again, so that it too is checked again), and whether the
  // chain was broken.
  struct FollowedLog {
    std::int64_t last = 0;
    Bytes beforeLast;
    Bytes lastHash;
    std::optional<LogCheck> broken;
  };
  std::optional<FollowedLog> followed_;

  // Follows the log's chain through the entries `from` to `through`, from the hash `previous`
  // of the entry before `from` (empty before the first; nothing: read it).
  FollowedLog FollowRange(const QSqlDatabase& database, std::int64_t from, std::int64_t through,
                          const std::optional<Bytes>& previous) const;
  // The same from `from` to the end, kept in followed_; the result.
  LogCheck FollowLog(std::int64_t from, const Bytes& previous);
  // The log's first `entries`, in ranges at once, as the unlock checks it.
  FollowedLog FollowWholeLog(std::int64_t entries) const;
};

}  // namespace records
