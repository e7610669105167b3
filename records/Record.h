#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Patient.h"
#include "records/PatientData.h"
#include "records/PatientIndex.h"

// The patient's record: every stored visit of every patient, kept on the clinic's own machine (a
// SQLite file) or on the clinic's server (PostgreSQL), behind one interface. What identifies or
// describes a patient is sealed with the record's data key before it reaches the database; the
// record is of no use until it is unlocked with the clinic's passphrase or the recovery key.
// Nothing is ever deleted or rewritten: a correction is a new version of a visit.
namespace records {

using PatientKey = std::int64_t;
using VisitKey = std::int64_t;
using Day = std::chrono::year_month_day;
// Seconds since 1970-01-01 UTC: when a row was stored.
using StoredAt = std::int64_t;

struct StoredPatient {
  PatientKey key = 0;
  PatientData data;
  StoredAt storedAt = 0;
};

// One stored version of a visit.
struct StoredVisit {
  VisitKey key = 0;
  PatientKey patient = 0;
  std::optional<VisitKey> corrects;  // the version this one corrects, for a correction
  RiskModel::Visit visit;            // the assessment, dated, and the notes as they were stored
  std::string code;                  // the assessment code, grouped as printed
  StoredAt storedAt = 0;
  std::string storedBy;  // the desktop's user name (on the server: the role)
};

// A visit in a patient's history: its latest version, which is the one shown and opened; when it
// corrects an earlier one, the history says "corrigida em dd/mm/aaaa" (the latest's storedAt).
struct HistoryEntry {
  StoredVisit latest;
  VisitKey first = 0;  // the version first stored
  int versions = 1;
};

// Why a record's operation was refused; message() is the user's sentence, in Portuguese.
class RecordError : public std::runtime_error {
 public:
  enum class Kind {
    BadInput,         // a name of blanks, a wrong CPF or CNS, a date in the future...
    Duplicate,        // the CPF or CNS is another patient's
    Conflict,         // the visit was corrected meanwhile (another chair); see its latest version
    Locked,           // the record must be unlocked first
    WrongPassphrase,  // or a wrong recovery key
    Corrupt,          // the file is damaged or is no record
    NewerVersion,     // written by a later version of the program
    CannotWrite,      // disk full, read-only folder, permissions
    ServerAway,       // the server does not answer
  };
  RecordError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// What the access log records.
enum class LogAction {
  CreateRecord,
  Unlock,
  FailedUnlock,
  OpenPatient,
  CreatePatient,
  Store,
  Correct,
  Export,
  Backup,
  Restore,
  ChangePassphrase,
};

struct LogEntry {
  std::int64_t sequence = 0;  // 1, 2, 3... in the order written
  StoredAt when = 0;
  std::string who;
  LogAction what = LogAction::Unlock;
  std::optional<PatientKey> patient;
};

// The result of following the log's hash chain from its first entry.
struct LogCheck {
  bool intact = true;
  // The sequence number of the first entry whose hash does not follow (edited, removed,
  // reordered), when not intact.
  std::int64_t brokenAt = 0;
};

class Record {
 public:
  virtual ~Record() = default;

  // --- Protection (no patient data is readable before Unlock) ---
  // Whether the record has its keys yet; a new record has none until Create.
  virtual bool IsCreated() = 0;
  // Makes the keys of a new record from the passphrase (see CheckNewPassphrase) and returns the
  // recovery key, grouped for printing; shown once, never stored. Leaves the record unlocked.
  virtual std::string Create(std::string_view passphrase) = 0;
  // Throws RecordError::WrongPassphrase (and logs a failed unlock) when the passphrase, or the
  // recovery key, does not open the record.
  virtual void Unlock(std::string_view passphrase) = 0;
  virtual void UnlockWithRecoveryKey(std::string_view recoveryKey) = 0;
  // While unlocked: the passphrase that opens the record from now on (the recovery key keeps
  // working; the old passphrase no longer does).
  virtual void ChangePassphrase(std::string_view newPassphrase) = 0;
  // Wipes the keys and what was decrypted; IsUnlocked is then false.
  virtual void Lock() = 0;
  virtual bool IsUnlocked() const = 0;

  // --- Patients (unlocked) ---
  // Every patient with what the list shows, searchable as you type. Kept in memory; Refresh
  // brings in what other programs stored meanwhile.
  virtual const PatientIndex& Patients() const = 0;
  virtual void Refresh() = 0;
  virtual StoredPatient Patient(PatientKey key) = 0;
  // Checks the data (CheckPatientData) and stores a new patient; RecordError::Duplicate when the
  // CPF or CNS is another patient's.
  virtual PatientKey CreatePatient(const PatientData& data) = 0;

  // --- Visits (unlocked) ---
  // The patient's visits, each at its latest version, in the order of their days.
  virtual std::vector<HistoryEntry> History(PatientKey patient) = 0;
  // Every version of one visit, first to latest.
  virtual std::vector<StoredVisit> Versions(VisitKey anyVersion) = 0;
  // Stores the visit as a new visit of the patient, synced to disk before it returns.
  virtual VisitKey StoreVisit(PatientKey patient, const RiskModel::Visit& visit) = 0;
  // Stores a correction of `latest`, which must be the visit's latest version:
  // RecordError::Conflict when another version was stored after it meanwhile.
  virtual VisitKey CorrectVisit(VisitKey latest, const RiskModel::Visit& corrected) = 0;

  // --- The access log ---
  // Logs an action the program did with the record's data outside it (open a patient, export).
  virtual void Note(LogAction action, std::optional<PatientKey> patient) = 0;
  virtual std::vector<LogEntry> AccessLog() = 0;
  virtual LogCheck CheckLog() = 0;

  // --- Copies ---
  // A consistent copy of the whole database (ciphertext as stored) into `path`, written whole or
  // not at all, while the record is in use.
  virtual void Backup(const std::string& path) = 0;
};

}  // namespace records
