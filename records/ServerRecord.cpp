/*
 * Runs a record kept on the clinic's server as an SqlRecord over a named Qt connection, and hides
 * short absences of that server from the caller. Calls that reach the server go through Retrying,
 * which runs them under a watchdog and, when the server was away, reopens the connection under the
 * same name and runs them once more. New patients, visits and corrections go through WriteOnce as
 * well, which keeps the key of a write with unknown outcome in unconfirmed_. OpenPostgresRecord
 * prepares the connection and the schema before it joins the two.
 */
#include "records/ServerRecord.h"

#include <chrono>
#include <thread>
#include <utility>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "records/PostgresDialect.h"
#include "records/ServerAddress.h"
#include "records/ServerConnection.h"
#include "records/SqlRecord.h"

namespace records {

namespace {

// How long an operation waits for a server that went away to come back, trying to connect
// every half second, before the user is told: a store's window waits no longer than this.
constexpr auto kWaitForServer = std::chrono::seconds(kConnectTimeoutSeconds);
constexpr auto kBetweenTries = std::chrono::milliseconds(500);

bool IsServerAway(const RecordError& error) {
  return error.kind() == RecordError::Kind::ServerAway;
}

}  // namespace

ServerRecord::ServerRecord(std::unique_ptr<SqlRecord> record, QString connection)
    : record_(std::move(record)), connection_(std::move(connection)) {}

ServerRecord::~ServerRecord() = default;

// SqlRecord looks its connection up by name for each statement, so opening the same name again is
// all that record_ needs to go on. The first try comes at once, and a pause that would end past
// the deadline is not begun.
bool ServerRecord::Reconnect() {
  QSqlDatabase database = QSqlDatabase::database(connection_, false);
  const auto until = std::chrono::steady_clock::now() + kWaitForServer;
  for (;;) {
    database.close();
    // A server that went away again at once, before taking the time limits, is tried again.
    if (database.open() && LimitStatements(database))
      return true;
    if (std::chrono::steady_clock::now() + kBetweenTries > until)
      return false;
    std::this_thread::sleep_for(kBetweenTries);
  }
}

template <typename Work>
auto ServerRecord::Watched(Work&& work) -> decltype(work()) {
  // Named, so that it lives until work() has returned; an unnamed temporary would end its watch
  // before the work began.
  const ConnectionWatchdog watchdog(QSqlDatabase::database(connection_, false),
                                    std::chrono::milliseconds(kOperationLimitMilliseconds));
  return work();
}

// `work` may run twice, so it is called as an lvalue and must bear being repeated. Refusals other
// than ServerAway are not retried, and a failure of the second run goes to the caller.
template <typename Work>
auto ServerRecord::Retrying(Work&& work) -> decltype(work()) {
  try {
    return Watched(work);
  } catch (const RecordError& error) {
    // The order matters: only a lost server is worth reconnecting for, and a failed Reconnect
    // leaves the first error to be thrown on.
    if (!IsServerAway(error) || !Reconnect())
      throw;
  }
  return Watched(work);
}

// One write is remembered at a time. If storing a visit ended unseen under key 7, the same visit
// for the same patient gets 7 again, while any difference brings a new key and replaces what was
// remembered.
std::int64_t ServerRecord::KeyFor(const Unconfirmed& write) {
  // The same write again, after its outcome was not seen: its key again.
  if (unconfirmed_ && unconfirmed_->patient == write.patient &&
      unconfirmed_->corrects == write.corrects && unconfirmed_->visit == write.visit &&
      unconfirmed_->patientData == write.patientData)
    return unconfirmed_->key;
  unconfirmed_ = write;
  unconfirmed_->key = SqlRecord::NewRowKey();
  return unconfirmed_->key;
}

std::int64_t ServerRecord::WriteOnce(const Unconfirmed& write,
                                     const std::function<std::int64_t(std::int64_t key)>& store) {
  const std::int64_t key = KeyFor(write);
  try {
    const std::int64_t stored = Retrying([&] { return store(key); });
    // The outcome is known now: the same contents sent later are a new write and must get a new
    // key.
    unconfirmed_.reset();
    return stored;
  } catch (const RecordError& error) {
    if (!IsServerAway(error))
      unconfirmed_.reset();  // refused, so surely not stored
    throw;
  }
}

bool ServerRecord::IsCreated() {
  return Retrying([&] { return record_->IsCreated(); });
}

std::string ServerRecord::Create(std::string_view passphrase) {
  return Retrying([&] { return record_->Create(passphrase); });
}

void ServerRecord::Unlock(std::string_view passphrase) {
  Retrying([&] { record_->Unlock(passphrase); });
}

void ServerRecord::UnlockWithRecoveryKey(std::string_view recoveryKey) {
  Retrying([&] { record_->UnlockWithRecoveryKey(recoveryKey); });
}

void ServerRecord::ChangePassphrase(std::string_view newPassphrase) {
  Retrying([&] { record_->ChangePassphrase(newPassphrase); });
}

// Needs no server, so it works while the connection is lost. The pending write holds patient data
// in the clear and goes with the keys.
void ServerRecord::Lock() {
  unconfirmed_.reset();
  record_->Lock();
}

bool ServerRecord::IsUnlocked() const {
  return record_->IsUnlocked();
}

const PatientIndex& ServerRecord::Patients() const {
  return record_->Patients();
}

void ServerRecord::Refresh() {
  Retrying([&] { record_->Refresh(); });
}

StoredPatient ServerRecord::Patient(PatientKey key) {
  return Retrying([&] { return record_->Patient(key); });
}

PatientKey ServerRecord::CreatePatient(const PatientData& data) {
  Unconfirmed write;
  write.patientData = data;
  return WriteOnce(write, [&](std::int64_t key) { return record_->CreatePatientAs(key, data); });
}

std::vector<HistoryEntry> ServerRecord::History(PatientKey patient) {
  return Retrying([&] { return record_->History(patient); });
}

std::vector<StoredVisit> ServerRecord::Versions(VisitKey anyVersion) {
  return Retrying([&] { return record_->Versions(anyVersion); });
}

VisitKey ServerRecord::StoreVisit(PatientKey patient, const RiskModel::Visit& visit) {
  Unconfirmed write;
  write.patient = patient;
  write.visit = visit;
  return WriteOnce(write,
                   [&](std::int64_t key) { return record_->StoreVisitAs(key, patient, visit); });
}

// The patient stays 0 here, as CorrectVisitAs finds them through `latest`; `corrects` is what
// tells this write from a StoreVisit.
VisitKey ServerRecord::CorrectVisit(VisitKey latest, const RiskModel::Visit& corrected) {
  Unconfirmed write;
  write.corrects = latest;
  write.visit = corrected;
  return WriteOnce(
      write, [&](std::int64_t key) { return record_->CorrectVisitAs(key, latest, corrected); });
}

void ServerRecord::Note(LogAction action, std::optional<PatientKey> patient) {
  Retrying([&] { record_->Note(action, patient); });
}

std::vector<LogEntry> ServerRecord::AccessLog() {
  return Retrying([&] { return record_->AccessLog(); });
}

LogCheck ServerRecord::CheckLog() {
  return Retrying([&] { return record_->CheckLog(); });
}

void ServerRecord::Backup(const std::string& path) {
  Retrying([&] { record_->Backup(path); });
}

const Vault& ServerRecord::VaultForTest() const {
  return record_->VaultForTest();
}

std::unique_ptr<Record> OpenPostgresRecord(const ServerSettings& server, std::string_view password,
                                           DerivationCost cost) {
  const QString name =
      QStringLiteral("odontorisco-servidor-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QSqlDatabase database = OpenServerConnection(server, password, name);
  std::string who;
  try {
    MigrateServerSchema(database);
    // The log and stored_by name the server's login role, as the server's own triggers do.
    QSqlQuery role(database);
    if (!role.exec(QStringLiteral("SELECT session_user")) || !role.next())
      throw PostgresDialect().errorOf(role.lastError(), "O prontuário não pôde ser aberto");
    who = role.value(0).toString().toStdString();
  } catch (...) {
    // Qt wants no handle left on a connection being removed; `role` is gone already, having ended
    // with the try block.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw;
  }
  database = QSqlDatabase();
  auto record = std::make_unique<SqlRecord>(
      name, PostgresDialect(), std::move(who), cost, [](QSqlDatabase&, const std::string&) {
        // SqlRecord::Backup calls this before it writes its log entry, so the refusal leaves no
        // note of a copy.
        throw RecordError(RecordError::Kind::CannotWrite,
                          "A cópia de segurança não foi feita: o prontuário está no servidor da "
                          "clínica, e as cópias dele são feitas no servidor (pg_dump), pelo "
                          "técnico.");
      });
  return std::make_unique<ServerRecord>(std::move(record), name);
}

}  // namespace records
