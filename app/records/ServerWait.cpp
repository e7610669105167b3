/*
 * Wraps a record so that its operations show a wait cursor while they run. Calls go to the wrapped
 * record with the same arguments, and results and exceptions come back unchanged, so windows use
 * it like any other record. Most operations pass through one helper, Waiting, which holds the
 * cursor for the length of the call. No thread is involved: the caller is blocked until the
 * operation ends.
 */
#include "app/records/ServerWait.h"

#include <utility>

#include "app/commands/PrintSteps.h"

namespace app {
namespace {

class WaitingRecord final : public records::Record {
 public:
  // Takes ownership: the wrapped record lives exactly as long as this object.
  explicit WaitingRecord(std::unique_ptr<records::Record> record) : record_(std::move(record)) {}

  bool IsCreated() override {
    return Waiting([&] { return record_->IsCreated(); });
  }
  std::string Create(std::string_view passphrase) override {
    return Waiting([&] { return record_->Create(passphrase); });
  }
  void Unlock(std::string_view passphrase) override {
    Waiting([&] { record_->Unlock(passphrase); });
  }
  void UnlockWithRecoveryKey(std::string_view recoveryKey) override {
    Waiting([&] { record_->UnlockWithRecoveryKey(recoveryKey); });
  }
  void ChangePassphrase(std::string_view newPassphrase) override {
    Waiting([&] { record_->ChangePassphrase(newPassphrase); });
  }
  // Lock, IsUnlocked and Patients are forwarded without the cursor.
  void Lock() override { record_->Lock(); }
  bool IsUnlocked() const override { return record_->IsUnlocked(); }

  // Hands out the wrapped record's own index by reference, with no copy kept here, so the
  // reference must not outlive this object.
  const records::PatientIndex& Patients() const override { return record_->Patients(); }
  void Refresh() override {
    Waiting([&] { record_->Refresh(); });
  }
  records::StoredPatient Patient(records::PatientKey key) override {
    return Waiting([&] { return record_->Patient(key); });
  }
  records::PatientKey CreatePatient(const records::PatientData& data) override {
    return Waiting([&] { return record_->CreatePatient(data); });
  }

  std::vector<records::HistoryEntry> History(records::PatientKey patient) override {
    return Waiting([&] { return record_->History(patient); });
  }
  std::vector<records::StoredVisit> Versions(records::VisitKey anyVersion) override {
    return Waiting([&] { return record_->Versions(anyVersion); });
  }
  records::VisitKey StoreVisit(records::PatientKey patient,
                               const RiskModel::Visit& visit) override {
    return Waiting([&] { return record_->StoreVisit(patient, visit); });
  }
  records::VisitKey CorrectVisit(records::VisitKey latest,
                                 const RiskModel::Visit& corrected) override {
    return Waiting([&] { return record_->CorrectVisit(latest, corrected); });
  }

  void Note(records::LogAction action, std::optional<records::PatientKey> patient) override {
    Waiting([&] { record_->Note(action, patient); });
  }
  std::vector<records::LogEntry> AccessLog() override {
    return Waiting([&] { return record_->AccessLog(); });
  }
  records::LogCheck CheckLog() override {
    return Waiting([&] { return record_->CheckLog(); });
  }

  void Backup(const std::string& path) override {
    Waiting([&] { record_->Backup(path); });
  }

 private:
  // The return type follows the work's, so one helper serves operations that return a value and
  // those that return nothing. The lambdas may capture the caller's arguments by reference because
  // the work finishes before Waiting returns.
  template <typename Work>
  static auto Waiting(Work&& work) -> decltype(work()) {
    // A named local, destroyed after the work's result is made and also when an exception leaves
    // the work. An unnamed temporary would be gone before the work began.
    const WaitCursor hourglass;
    return work();
  }

  std::unique_ptr<records::Record> record_;
};

}  // namespace

std::unique_ptr<records::Record> ShowingWait(std::unique_ptr<records::Record> record) {
  return std::make_unique<WaitingRecord>(std::move(record));
}

}  // namespace app
