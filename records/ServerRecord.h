#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "records/Record.h"
#include "records/RecordFiles.h"
#include "records/Vault.h"

// The record on the clinic's server: the same SqlRecord as on SQLite, over a connection that is
// made anew by itself when the server went away and came back, and stores whose outcome was not
// seen tried again under the same key, so that a visit is stored once however often its
// confirmation was lost.
namespace records {

class SqlRecord;

class ServerRecord final : public Record {
 public:
  // Takes over the SqlRecord and its connection `connection`, opened with `server`'s settings.
  ServerRecord(std::unique_ptr<SqlRecord> record, QString connection);
  ~ServerRecord() override;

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
  const Vault& VaultForTest() const;

 private:
  // Runs `work` (Watched); when the connection was lost, makes it anew (waiting a few seconds at
  // most for the server) and runs `work` once more. RecordError::ServerAway when the server stays
  // away.
  template <typename Work>
  auto Retrying(Work&& work) -> decltype(work());
  // Runs `work` with the connection cut when it waits longer than kOperationLimitMilliseconds.
  template <typename Work>
  auto Watched(Work&& work) -> decltype(work());
  bool Reconnect();

  // A write whose outcome was not seen: the key it was tried under, and what it wrote.
  struct Unconfirmed {
    std::int64_t key = 0;
    PatientKey patient = 0;
    std::optional<VisitKey> corrects;
    RiskModel::Visit visit;
    std::optional<PatientData> patientData;
  };
  std::int64_t KeyFor(const Unconfirmed& write);
  // Writes `write` through `store`, given the key to write it under: the same key again while an
  // earlier try of the same write is unconfirmed, so a retry that finds it stored does not store
  // it twice. A refusal other than the server's absence means nothing was stored.
  std::int64_t WriteOnce(const Unconfirmed& write,
                         const std::function<std::int64_t(std::int64_t key)>& store);

  std::unique_ptr<SqlRecord> record_;
  QString connection_;
  std::optional<Unconfirmed> unconfirmed_;
};

// Opens the record on the server as OpenServerRecord says; new passphrases are derived at `cost`
// (Vault::kDerivationCost but in tests).
std::unique_ptr<Record> OpenPostgresRecord(const ServerSettings& server, std::string_view password,
                                           DerivationCost cost);

}  // namespace records
