/*
 * Stores patients, visits and the access log as SQL rows, the contents of patients and visits
 * sealed by the vault and the log in plain columns chained by hashes. An unlock opens the vault,
 * builds the patient index in memory with several reader connections and follows the log's chain
 * at the same time; reading or storing patients and visits requires it first. Writes run in a
 * WriteTransaction together with their log entry, and the index, knownVisits_ and rowsSeen_ are
 * brought up to date after the commit. Refresh compares these with the tables to find what other
 * programs added.
 */
#include "records/SqlRecord.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "model/Assessment.h"
#include "model/AssessmentCode.h"
#include "records/Identifiers.h"
#include "records/Passphrase.h"
#include "records/Schema.h"
#include "records/ServerConnection.h"
#include "records/VisitVersions.h"

namespace records {
namespace {

constexpr std::string_view kNotStored = "A avaliação não foi guardada";
constexpr std::string_view kNotRead = "O prontuário não pôde ser lido";

QByteArray ToQt(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

Bytes FromQt(const QByteArray& bytes) {
  return Bytes(bytes.begin(), bytes.end());
}

QVariant Blob(const Bytes& bytes) {
  return QVariant(ToQt(bytes));
}

// A NULL of the column's type where there is no value.
QVariant KeyOrNull(std::optional<std::int64_t> key) {
  return key ? QVariant(static_cast<qlonglong>(*key)) : QVariant(QMetaType::fromType<qlonglong>());
}

QVariant BlobOrNull(std::optional<Bytes> bytes) {
  return bytes ? Blob(*bytes) : QVariant(QMetaType::fromType<QByteArray>());
}

std::int64_t Int64(const QVariant& value) {
  return static_cast<std::int64_t>(value.toLongLong());
}

std::optional<std::int64_t> Int64OrNothing(const QVariant& value) {
  if (value.isNull())
    return std::nullopt;
  return Int64(value);
}

// A new key: 63 random bits, never 0, chosen before the row is sealed so that its seal names it.
std::int64_t NewKey() {
  std::uint64_t bits = 0;
  while (bits == 0) {
    randombytes_buf(&bits, sizeof bits);
    // Clearing the top bit keeps the key positive in a signed 64-bit column; 0 is drawn again.
    bits &= ~(std::uint64_t{1} << 63);
  }
  return static_cast<std::int64_t>(bits);
}

StoredAt Now() {
  return QDateTime::currentSecsSinceEpoch();
}

std::chrono::year_month_day Today() {
  const QDate today = QDate::currentDate();
  return std::chrono::year_month_day{std::chrono::year{today.year()},
                                     std::chrono::month{static_cast<unsigned>(today.month())},
                                     std::chrono::day{static_cast<unsigned>(today.day())}};
}

// The text given to Seal and to Open alike, as "patient:12" for key 12. Rows already stored were
// sealed with it, so its form must not change.
std::string PatientIdentity(PatientKey key) {
  return "patient:" + std::to_string(key);
}

// Names the patient too: visit 7 of patient 3 is "visit:7:3", so a row whose patient column was
// changed is opened under another identity than it was sealed with.
std::string VisitIdentity(VisitKey key, PatientKey patient) {
  return "visit:" + std::to_string(key) + ":" + std::to_string(patient);
}

RecordError BadInput(const std::string& message) {
  return RecordError(RecordError::Kind::BadInput, message);
}

std::optional<double> ChanceOf(const RiskModel::Assessment& assessment) {
  const auto result = RiskModel::ResultOf(assessment);
  if (!result)
    return std::nullopt;
  return result->Chance;
}

}  // namespace

// All missing steps run in one transaction, so a failure leaves the database at the version it
// had. A database at version 2 skips the steps numbered up to 2 and runs those after; a new one
// starts from 0 and runs them all. On SQLite a second program starting meanwhile waits at the
// first statement and then reads the version the first one left.
void MigrateSchema(QSqlDatabase& database, const SqlDialect& dialect) {
  constexpr std::string_view refused = "O prontuário não pôde ser preparado";
  const auto run = [&](const QString& sql, const std::vector<QVariant>& values = {}) {
    QSqlQuery query(database);
    const bool ran = values.empty() ? query.exec(sql) : [&] {
      if (!query.prepare(sql))
        return false;
      for (const QVariant& value : values)
        query.addBindValue(value);
      return query.exec();
    }();
    if (!ran)
      throw dialect.errorOf(query.lastError(), refused);
    return query;
  };
  run(dialect.beginWrite);
  try {
    int version = 0;
    // A new database has no such table, and asking it for a version would fail; in PostgreSQL a
    // failed statement also spoils the transaction around it.
    if (database.tables().contains(QStringLiteral("schema_version"))) {
      QSqlQuery applied = run(QStringLiteral("SELECT MAX(version) FROM schema_version"));
      if (applied.next())
        version = applied.value(0).toInt();
    }
    if (version > CurrentSchemaVersion())
      throw RecordError(RecordError::Kind::NewerVersion, NewerVersionMessage(version));
    for (const SchemaStep& step : SchemaSteps()) {
      if (step.version <= version)
        continue;
      for (const std::string& statement : StatementsOf(step, dialect.keyType, dialect.bytesType))
        run(QString::fromStdString(statement));
      // The step's own row goes in right after its statements, so the first step run on a new
      // database must itself create schema_version.
      run(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"),
          {step.version, static_cast<qlonglong>(Now())});
    }
    run(QStringLiteral("COMMIT"));
  } catch (...) {
    QSqlQuery rollback(database);
    rollback.exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

std::string NewerVersionMessage(int version) {
  return "Este prontuário foi gravado por uma versão mais nova do Odontorisco (formato " +
         std::to_string(version) + "; esta versão lê até o formato " +
         std::to_string(CurrentSchemaVersion()) +
         "). Atualize o programa para abri-lo; o arquivo não foi alterado.";
}

// A transaction that will write: begun at once (on SQLite it takes the file's write lock, waiting
// for another program's write to end), rolled back unless committed.
class SqlRecord::WriteTransaction {
 public:
  WriteTransaction(SqlRecord& record, std::string_view refused)
      : record_(record), refused_(refused) {
    record_.Run(record_.dialect_.beginWrite.toUtf8().constData(), {}, refused_);
    if (!record_.dialect_.takeTurns.isEmpty())
      record_.Run(record_.dialect_.takeTurns.toUtf8().constData(), {}, refused_);
  }
  // Also runs after a COMMIT that failed, as done_ is set only past it. Errors are not reported,
  // since the destructor may be running because of another one.
  ~WriteTransaction() {
    if (!done_) {
      QSqlQuery rollback(record_.Database());
      rollback.exec(QStringLiteral("ROLLBACK"));
    }
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit() {
    record_.Run("COMMIT", {}, refused_);
    done_ = true;
  }

 private:
  SqlRecord& record_;
  // Not a copy: the text must outlive the transaction, as the literals passed here do.
  std::string_view refused_;
  bool done_ = false;
};

// Opens nothing: the connection must already be registered with Qt under this name, and belongs to
// the record from here on, since the destructor removes it.
SqlRecord::SqlRecord(QString connection, const SqlDialect& dialect, std::string who,
                     DerivationCost cost, CopyWriter writeCopy)
    : connection_(std::move(connection)),
      dialect_(dialect),
      who_(std::move(who)),
      writeCopy_(std::move(writeCopy)),
      vault_(cost) {}

SqlRecord::~SqlRecord() {
  Lock();
  {
    // In a block of its own, so that the handle is gone when the connection is removed.
    QSqlDatabase database = Database();
    database.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

// Looked up by name at each use, so a connection reopened under the same name is picked up.
// `false` keeps the look-up from opening it. Qt ties a connection to the thread that made it,
// which is why the parallel readers have their own.
QSqlDatabase SqlRecord::Database() const {
  return QSqlDatabase::database(connection_, false);
}

QSqlQuery SqlRecord::Run(const char* sql, const std::vector<QVariant>& values,
                         std::string_view refused) {
  return RunOn(Database(), sql, values, refused);
}

QSqlQuery SqlRecord::RunOn(const QSqlDatabase& database, const char* sql,
                           const std::vector<QVariant>& values, std::string_view refused) const {
  QSqlQuery query(database);
  query.setForwardOnly(true);
  const bool ran = values.empty() ? query.exec(QString::fromUtf8(sql)) : [&] {
    if (!query.prepare(QString::fromUtf8(sql)))
      return false;
    for (const QVariant& value : values)
      query.addBindValue(value);
    return query.exec();
  }();
  if (!ran)
    throw dialect_.errorOf(query.lastError(), refused);
  return query;
}

// Runs `work` once for each part, in a thread and on a connection of its own, and returns when all
// have ended. The parts run at the same time, so `work` may write only to what belongs to its
// part. When several fail, the error of the lowest part number is thrown.
void SqlRecord::ReadInParallel(int parts,
                               const std::function<void(const QSqlDatabase&, int)>& work) const {
  // Reader connections of their own, whichever readers run at the same time.
  const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // An exception leaving a thread would end the program, so each is kept in its part's slot and
  // thrown on by the caller's thread.
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
  {
    // A jthread joins when destroyed, so the end of this block waits for all readers before
    // `failures` is looked at.
    std::vector<std::jthread> readers;
    readers.reserve(static_cast<std::size_t>(parts));
    for (int part = 0; part < parts; ++part)
      readers.emplace_back([&, part] {
        const QString name = connection_ + QStringLiteral("-reader-%1-%2").arg(run).arg(part);
        try {
          {
            // The overload taking a name is the one meant for cloning from another thread. The
            // clone copies how to connect, not the settings made by statements, hence the open and
            // configure that follow.
            QSqlDatabase database = QSqlDatabase::cloneDatabase(connection_, name);
            if (!database.open())
              throw dialect_.errorOf(database.lastError(), kNotRead);
            dialect_.configure(database);
            // A server that stalls with a reader's statement under way cuts that connection too.
            std::optional<ConnectionWatchdog> watchdog;
            if (dialect_.connectionLimitMilliseconds > 0)
              watchdog.emplace(database,
                               std::chrono::milliseconds(dialect_.connectionLimitMilliseconds));
            work(database, part);
          }
        } catch (...) {
          failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
        // Reached after a failure too; the block that held the handle and the watchdog has ended
        // by then.
        QSqlDatabase::removeDatabase(name);
      });
  }
  for (const std::exception_ptr& failure : failures)
    if (failure)
      std::rethrow_exception(failure);
}

void SqlRecord::RequireUnlocked() const {
  if (!vault_.IsUnlocked())
    throw RecordError(RecordError::Kind::Locked,
                      "O prontuário está trancado: digite a senha para abri-lo.");
}

// --- Protection ---

std::optional<WrappedKeys> SqlRecord::ReadKeys() {
  QSqlQuery row =
      Run("SELECT salt, ops_limit, mem_limit, by_passphrase, by_recovery_key FROM record_keys "
          "WHERE id = 1",
          {}, kNotRead);
  if (!row.next())
    return std::nullopt;
  WrappedKeys keys;
  keys.salt = FromQt(row.value(0).toByteArray());
  keys.opsLimit = static_cast<std::uint64_t>(row.value(1).toLongLong());
  keys.memLimit = static_cast<std::uint64_t>(row.value(2).toLongLong());
  keys.byPassphrase = FromQt(row.value(3).toByteArray());
  keys.byRecoveryKey = FromQt(row.value(4).toByteArray());
  return keys;
}

bool SqlRecord::IsCreated() {
  return ReadKeys().has_value();
}

std::string SqlRecord::Create(std::string_view passphrase) {
  if (auto problem = CheckNewPassphrase(passphrase))
    throw BadInput(*problem);
  constexpr std::string_view refused = "O prontuário não foi criado";
  Lock();
  // Whether the keys exist is asked inside the write transaction, so that two programs creating
  // the record at once cannot both find none.
  WriteTransaction transaction(*this, refused);
  if (ReadKeys())
    throw BadInput("O prontuário já foi criado: abra-o com a senha dele.");
  WrappedKeys keys;
  // Fills `keys` with the wrapped forms that go into the table; the recovery key itself is only
  // returned, once the commit is done.
  std::string recoveryKey = vault_.Create(passphrase, keys);
  try {
    Run("INSERT INTO record_keys (id, salt, ops_limit, mem_limit, by_passphrase, "
        "by_recovery_key) VALUES (1, ?, ?, ?, ?, ?)",
        {Blob(keys.salt), static_cast<qlonglong>(keys.opsLimit),
         static_cast<qlonglong>(keys.memLimit), Blob(keys.byPassphrase), Blob(keys.byRecoveryKey)},
        refused);
    AppendLog(LogAction::CreateRecord, std::nullopt, refused);
    transaction.Commit();
  } catch (...) {
    // Otherwise the record would stay unlocked under keys that no row holds.
    vault_.Lock();
    throw;
  }
  index_.Clear();
  knownVisits_.Clear();
  return recoveryKey;
}

// `unlock` tries the wrapped keys on the vault and says whether they opened it. The log is
// followed in another thread meanwhile, and the vault stays open only if the index was built, the
// log could be read and the unlock was noted in it. A broken chain does not stop the unlock: it is
// kept in followed_ for CheckLog to tell.
void SqlRecord::UnlockWith(const std::function<bool(const WrappedKeys&)>& unlock) {
  Lock();
  const std::optional<WrappedKeys> keys = ReadKeys();
  if (!keys)
    throw RecordError(RecordError::Kind::Locked,
                      "O prontuário ainda não foi criado: crie-o com uma senha.");
  // The log needs no key: it is followed from its first entry while the passphrase's key is
  // derived and the index built.
  // (The query ends here: a statement left open would hold its snapshot of the file, and the
  // write below could not begin after another program's.)
  const std::int64_t entries = [&] {
    QSqlQuery last = Run("SELECT MAX(sequence) FROM access_log", {}, kNotRead);
    // MAX over an empty log is one row with NULL, which reads as 0.
    return last.next() ? Int64(last.value(0)) : std::int64_t{0};
  }();
  std::optional<FollowedLog> log;
  std::exception_ptr logFailure;
  // Writes to `log` and `logFailure`, which are read only after the join. Being declared after
  // both, the thread is also joined before they go away when an exception leaves from here.
  std::jthread follower([&] {
    try {
      log = FollowWholeLog(entries);
    } catch (...) {
      logFailure = std::current_exception();
    }
  });
  if (!unlock(*keys)) {
    follower.join();
    const RecordError wrong(RecordError::Kind::WrongPassphrase,
                            "A senha não abre o prontuário. Confira e digite de novo.");
    try {
      WriteLog(LogAction::FailedUnlock, std::nullopt, kNotRead);
    } catch (const RecordError&) {
      // The wrong passphrase is what the user must hear of, even where the log cannot be
      // written (a read-only folder).
      throw wrong;
    }
    throw wrong;
  }
  try {
    BuildIndex();
    follower.join();
    if (logFailure)
      std::rethrow_exception(logFailure);
    // This entry comes after those counted in `entries`, so it is first checked by the next
    // CheckLog, which goes on from `log`.
    WriteLog(LogAction::Unlock, std::nullopt, kNotRead);
    followed_ = std::move(log);
  } catch (...) {
    if (follower.joinable())
      follower.join();
    Lock();
    throw;
  }
}

void SqlRecord::Unlock(std::string_view passphrase) {
  UnlockWith([&](const WrappedKeys& keys) { return vault_.Unlock(passphrase, keys); });
}

void SqlRecord::UnlockWithRecoveryKey(std::string_view recoveryKey) {
  UnlockWith(
      [&](const WrappedKeys& keys) { return vault_.UnlockWithRecoveryKey(recoveryKey, keys); });
}

void SqlRecord::ChangePassphrase(std::string_view newPassphrase) {
  RequireUnlocked();
  if (auto problem = CheckNewPassphrase(newPassphrase))
    throw BadInput(*problem);
  constexpr std::string_view refused = "A senha não foi trocada";
  WriteTransaction transaction(*this, refused);
  std::optional<WrappedKeys> keys = ReadKeys();
  if (!keys)
    throw RecordError(RecordError::Kind::Corrupt,
                      std::string(refused) + ": as chaves do prontuário sumiram do arquivo.");
  // Only the wrapping changes. No patient or visit row is sealed again, and by_recovery_key is
  // left out of the update, so the recovery key given at creation goes on opening the record.
  vault_.Rewrap(newPassphrase, *keys);
  Run("UPDATE record_keys SET salt = ?, ops_limit = ?, mem_limit = ?, by_passphrase = ? "
      "WHERE id = 1",
      {Blob(keys->salt), static_cast<qlonglong>(keys->opsLimit),
       static_cast<qlonglong>(keys->memLimit), Blob(keys->byPassphrase)},
      refused);
  AppendLog(LogAction::ChangePassphrase, std::nullopt, refused);
  transaction.Commit();
}

// Create and the unlocks begin with this, so it must also work on a record already locked.
// rowsSeen_ and followed_ describe what was read under the last unlock and start over with the
// next.
void SqlRecord::Lock() {
  vault_.Lock();
  index_.Clear();
  knownVisits_.Clear();
  rowsSeen_ = 0;
  followed_.reset();
}

bool SqlRecord::IsUnlocked() const {
  return vault_.IsUnlocked();
}

// --- Reading rows ---

std::optional<StoredPatient> SqlRecord::OpenPatientRow(PatientKey key, const QByteArray& sealed,
                                                       StoredAt storedAt) const {
  // Nothing is returned when the seal does not open under this key's identity or the contents do
  // not parse; BuildIndex and Refresh leave such a patient out, while Patient reports it.
  const std::optional<std::string> plain = vault_.Open(FromQt(sealed), PatientIdentity(key));
  if (!plain)
    return std::nullopt;
  std::optional<PatientData> data = ReadPatientPayload(*plain);
  if (!data)
    return std::nullopt;
  return StoredPatient{key, std::move(*data), storedAt};
}

// A row of "SELECT key, patient, corrects, sealed, stored_at, stored_by FROM visits".
std::optional<StoredVisit> SqlRecord::OpenVisitRow(const QSqlQuery& row) const {
  StoredVisit visit;
  visit.key = Int64(row.value(0));
  visit.patient = Int64(row.value(1));
  visit.corrects = Int64OrNothing(row.value(2));
  const std::optional<std::string> plain =
      vault_.Open(FromQt(row.value(3).toByteArray()), VisitIdentity(visit.key, visit.patient));
  if (!plain)
    return std::nullopt;
  std::optional<VisitContents> contents = ReadVisitPayload(*plain);
  // The sealed link to the corrected version must be the plain column's.
  if (!contents || contents->corrects != visit.corrects)
    return std::nullopt;
  visit.visit = std::move(contents->visit);
  visit.code = RiskModel::EncodeAssessment(visit.visit.assessment).value_or(std::string());
  visit.storedAt = Int64(row.value(4));
  visit.storedBy = row.value(5).toString().toStdString();
  return visit;
}

std::vector<StoredVisit> SqlRecord::VisitRowsOf(PatientKey patient) {
  QSqlQuery rows = Run(
      "SELECT key, patient, corrects, sealed, stored_at, stored_by FROM visits WHERE patient = ?",
      {static_cast<qlonglong>(patient)}, kNotRead);
  std::vector<StoredVisit> visits;
  while (rows.next()) {
    // Marked as known whether it opens or not, so that Refresh does not take the same unreadable
    // row for a new one each time.
    knownVisits_.since.insert(Int64(rows.value(0)));
    if (std::optional<StoredVisit> visit = OpenVisitRow(rows))
      visits.push_back(std::move(*visit));
  }
  return visits;
}

PatientLine SqlRecord::LineOf(const StoredPatient& patient,
                              const std::vector<StoredVisit>& visits) {
  PatientLine line;
  line.key = patient.key;
  line.name = patient.data.name;
  line.ident = patient.data.ident;
  line.cpf = patient.data.cpf;
  line.cns = patient.data.cns;
  line.birth = patient.data.birth;
  const std::vector<HistoryEntry> history = HistoryOf(visits);
  if (!history.empty()) {
    const RiskModel::Assessment& last = history.back().latest.visit.assessment;
    line.lastVisit = last.date;
    line.lastChance = ChanceOf(last);
  }
  return line;
}

namespace {

// How many readers the unlock reads the record with at once.
int Readers() {
  // hardware_concurrency gives 0 when it does not know: 0 becomes 1, 2 stays 2 and 16 becomes 4.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

}  // namespace

// Works in two passes: the readers open the rows, each into its own vectors, and then this thread
// joins visits to patients and keeps each patient's latest. The full history is opened only for
// patients with a visit row that could not be used.
void SqlRecord::BuildIndex() {
  index_.Clear();
  knownVisits_.Clear();
  // The versions a correction replaced: their rows need not be opened.
  std::unordered_set<VisitKey> corrected;
  {
    QSqlQuery rows = Run("SELECT corrects FROM visits WHERE corrects IS NOT NULL", {}, kNotRead);
    while (rows.next())
      corrected.insert(Int64(rows.value(0)));
  }

  // The patients that open, read by one reader, while the others read the visits, each a range
  // of the keys (which are random, so the ranges are alike), opening them as they go.
  struct OpenedVisit {
    PatientKey patient = 0;
    std::optional<VisitOrder> order;  // nothing when the row did not open
    std::optional<double> chance;
  };
  // One reader is set aside for the patients: four give three for the visits, and one still gives
  // one of each.
  const int visitReaders = std::max(1, Readers() - 1);
  std::vector<StoredPatient> patients;
  std::int64_t patientRows = 0;
  std::vector<std::vector<OpenedVisit>> opened(static_cast<std::size_t>(visitReaders));
  std::vector<std::vector<VisitKey>> keys(static_cast<std::size_t>(visitReaders));
  // The readers call vault_ at the same time, so opening a row must not change the vault.
  ReadInParallel(visitReaders + 1, [&](const QSqlDatabase& database, int part) {
    // The last part reads the patients, in key order because the binary search further down needs
    // them sorted.
    if (part == visitReaders) {
      QSqlQuery rows =
          RunOn(database, "SELECT key, sealed, stored_at FROM patients ORDER BY key", {}, kNotRead);
      while (rows.next()) {
        // Counts rows that do not open as well, to match the COUNT(*) in Refresh.
        ++patientRows;
        if (std::optional<StoredPatient> patient = OpenPatientRow(
                Int64(rows.value(0)), rows.value(1).toByteArray(), Int64(rows.value(2))))
          patients.push_back(std::move(*patient));
      }
      // next() gives false for an error as for the end of the rows; unchecked, a read cut short
      // would pass for a smaller record.
      if (rows.lastError().isValid())
        throw dialect_.errorOf(rows.lastError(), kNotRead);
      return;
    }
    // Even ranges over the keys, from 0 up. Were the largest key 100, three readers would get a
    // width of 33 and the ranges 0 to 32, 33 to 65 and 66 to 100: the last one runs to the end,
    // taking what the division left over.
    const auto width = std::numeric_limits<std::int64_t>::max() / visitReaders;
    const std::int64_t low = width * part;
    const std::int64_t high =
        part + 1 == visitReaders ? std::numeric_limits<std::int64_t>::max() : low + width - 1;
    QSqlQuery rows = RunOn(database,
                           "SELECT key, patient, corrects, sealed, stored_at FROM visits WHERE "
                           "key >= ? AND key <= ?",
                           {static_cast<qlonglong>(low), static_cast<qlonglong>(high)}, kNotRead);
    std::vector<OpenedVisit>& mine = opened[static_cast<std::size_t>(part)];
    while (rows.next()) {
      const VisitKey key = Int64(rows.value(0));
      // Noted before the replaced versions are skipped, as those count among the rows seen too.
      keys[static_cast<std::size_t>(part)].push_back(key);
      if (corrected.contains(key))
        continue;
      OpenedVisit visit{Int64(rows.value(1)), std::nullopt, std::nullopt};
      const std::optional<std::string> plain =
          vault_.Open(FromQt(rows.value(3).toByteArray()), VisitIdentity(key, visit.patient));
      std::optional<VisitContents> contents;
      if (plain)
        contents = ReadVisitPayload(*plain, VisitPart::AssessmentOnly);
      // A row that fails this keeps an empty order, which later has its patient read again.
      if (contents && contents->corrects == Int64OrNothing(rows.value(2))) {
        visit.order = VisitOrder{contents->visit.assessment.date, Int64(rows.value(4)), key};
        visit.chance = ChanceOf(contents->visit.assessment);
      }
      mine.push_back(visit);
    }
    if (rows.lastError().isValid())
      throw dialect_.errorOf(rows.lastError(), kNotRead);
  });

  // Each patient's latest visit. A patient with a row that does not open is read again whole
  // (VisitRowsOf), so that their line says what their history shows.
  struct Latest {
    VisitOrder order;
    std::optional<double> chance;
  };
  std::vector<std::optional<Latest>> latest(patients.size());
  std::vector<bool> readAgain(patients.size());
  for (std::size_t part = 0; part < opened.size(); ++part) {
    knownVisits_.atUnlock.insert(knownVisits_.atUnlock.end(), keys[part].begin(), keys[part].end());
    for (const OpenedVisit& visit : opened[part]) {
      const auto found = std::lower_bound(
          patients.begin(), patients.end(), visit.patient,
          [](const StoredPatient& patient, PatientKey key) { return patient.key < key; });
      if (found == patients.end() || found->key != visit.patient)
        continue;  // a visit of a patient not shown
      const auto position = static_cast<std::size_t>(found - patients.begin());
      if (!visit.order) {
        // The row may be a correction, and the version it replaced was skipped by the reader.
        // Reading all the patient's rows again gives LineOf that version too.
        readAgain[position] = true;
        continue;
      }
      std::optional<Latest>& theirs = latest[position];
      if (!theirs || theirs->order < *visit.order)
        theirs = Latest{*visit.order, visit.chance};
    }
  }
  std::sort(knownVisits_.atUnlock.begin(), knownVisits_.atUnlock.end());
  // The same sum Refresh asks the database for: 3 patients and 5 visit rows, corrections included,
  // make 8.
  rowsSeen_ = patientRows + static_cast<std::int64_t>(knownVisits_.atUnlock.size());

  std::vector<PatientLine> lines;
  lines.reserve(patients.size());
  for (std::size_t n = 0; n < patients.size(); ++n) {
    if (readAgain[n]) {
      lines.push_back(LineOf(patients[n], VisitRowsOf(patients[n].key)));
      continue;
    }
    lines.push_back(LineOf(patients[n], {}));
    if (const std::optional<Latest>& theirs = latest[n]) {
      lines.back().lastVisit = theirs->order.day;
      lines.back().lastChance = theirs->chance;
    }
  }
  index_.PutAll(std::move(lines));
}

// --- Patients ---

const PatientIndex& SqlRecord::Patients() const {
  RequireUnlocked();
  // The live index, not a copy: later writes and Refresh change it, and Lock empties it.
  return index_;
}

// The count is the cheap question, asked each time. When it differs, the keys of both tables are
// compared with the index and knownVisits_, and only patients with something new are read and
// opened again.
void SqlRecord::Refresh() {
  RequireUnlocked();
  // Rows are only ever added: as many rows as were seen, nothing is new.
  const std::int64_t rows = [&] {
    QSqlQuery count =
        Run("SELECT (SELECT COUNT(*) FROM patients) + (SELECT COUNT(*) FROM visits)", {}, kNotRead);
    return count.next() ? Int64(count.value(0)) : std::int64_t{0};
  }();
  if (rows == rowsSeen_)
    return;
  std::vector<PatientKey> changed;
  // Counted again from the rows listed, as more may have come since the count above.
  rowsSeen_ = 0;
  {
    QSqlQuery patients = Run("SELECT key FROM patients", {}, kNotRead);
    while (patients.next()) {
      ++rowsSeen_;
      const PatientKey key = Int64(patients.value(0));
      if (!index_.PositionOf(key))
        changed.push_back(key);
    }
    QSqlQuery visits = Run("SELECT key, patient FROM visits", {}, kNotRead);
    while (visits.next()) {
      ++rowsSeen_;
      if (!knownVisits_.Contains(Int64(visits.value(0))))
        changed.push_back(Int64(visits.value(1)));
    }
  }
  std::sort(changed.begin(), changed.end());
  // A patient with three new visits was collected three times; sorted, the repeats stand together
  // and are dropped, so their rows are read once.
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  std::vector<PatientLine> lines;
  for (const PatientKey key : changed) {
    QSqlQuery row = Run("SELECT sealed, stored_at FROM patients WHERE key = ?",
                        {static_cast<qlonglong>(key)}, kNotRead);
    if (!row.next())
      continue;
    if (const std::optional<StoredPatient> patient =
            OpenPatientRow(key, row.value(0).toByteArray(), Int64(row.value(1))))
      lines.push_back(LineOf(*patient, VisitRowsOf(key)));
  }
  index_.PutAll(std::move(lines));
}

StoredPatient SqlRecord::Patient(PatientKey key) {
  RequireUnlocked();
  QSqlQuery row = Run("SELECT sealed, stored_at FROM patients WHERE key = ?",
                      {static_cast<qlonglong>(key)}, kNotRead);
  if (!row.next())
    throw BadInput("Este paciente não está no prontuário.");
  std::optional<StoredPatient> patient =
      OpenPatientRow(key, row.value(0).toByteArray(), Int64(row.value(1)));
  if (!patient)
    throw RecordError(RecordError::Kind::Corrupt,
                      "Os dados deste paciente foram alterados fora do programa e não são "
                      "mostrados.");
  return std::move(*patient);
}

std::int64_t SqlRecord::NewRowKey() {
  return NewKey();
}

// The table's name is joined into the statement, as a placeholder cannot stand for one; it must
// come from the code itself, here the literals "patients" and "visits".
bool SqlRecord::IsStored(const char* table, std::int64_t key, std::string_view refused) {
  const std::string sql = std::string("SELECT key FROM ") + table + " WHERE key = ?";
  return Run(sql.c_str(), {static_cast<qlonglong>(key)}, refused).next();
}

PatientKey SqlRecord::CreatePatient(const PatientData& data) {
  return CreatePatientAs(NewKey(), data);
}

// Calling again with a key already stored inserts nothing, which lets a write of unknown outcome
// be repeated. The search for another patient with the same CPF or CNS runs inside the
// transaction, together with the insert that depends on it.
PatientKey SqlRecord::CreatePatientAs(PatientKey key, const PatientData& data) {
  RequireUnlocked();
  if (auto problem = ProblemWith(data, Today()))
    throw BadInput(*problem);
  constexpr std::string_view refused = "O paciente não foi guardado";
  // The numbers themselves are sealed with the patient, so equal ones are found through these
  // hashes in columns of their own. Without a number the column is NULL, and a unique column takes
  // many NULLs.
  std::optional<Bytes> cpfLookup;
  std::optional<Bytes> cnsLookup;
  if (!data.cpf.empty())
    cpfLookup = vault_.LookupHash("cpf", data.cpf);
  if (!data.cns.empty())
    cnsLookup = vault_.LookupHash("cns", data.cns);

  WriteTransaction transaction(*this, refused);
  // Asked before the CPF and CNS, which would otherwise be found taken by this very patient.
  // Nothing is committed here, and rowsSeen_ is left as it was for the next Refresh to settle.
  if (IsStored("patients", key, refused)) {
    index_.Put(LineOf(StoredPatient{key, data, Now()}, {}));
    return key;
  }
  const auto refuseTaken = [&](const char* sql, const Bytes& lookup, const std::string& what) {
    QSqlQuery other = Run(sql, {Blob(lookup)}, refused);
    if (!other.next())
      return;
    std::string whose = "outro paciente";
    // A patient that another program stored since the last Refresh is not in the index, and the
    // message then gives no name.
    if (const auto position = index_.PositionOf(Int64(other.value(0))))
      whose += " (" + index_.Line(*position).name + ")";
    throw RecordError(RecordError::Kind::Duplicate,
                      std::string(refused) + ": " + what + " já é de " + whose + ".");
  };
  if (cpfLookup)
    refuseTaken("SELECT key FROM patients WHERE cpf_lookup = ?", *cpfLookup,
                "o CPF " + FormattedCpf(data.cpf));
  if (cnsLookup)
    refuseTaken("SELECT key FROM patients WHERE cns_lookup = ?", *cnsLookup,
                "o CNS " + FormattedCns(data.cns));

  const StoredAt storedAt = Now();
  try {
    Run("INSERT INTO patients (key, sealed, cpf_lookup, cns_lookup, stored_at, stored_by) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {static_cast<qlonglong>(key), Blob(vault_.Seal(PatientPayload(data), PatientIdentity(key))),
         BlobOrNull(cpfLookup), BlobOrNull(cnsLookup), static_cast<qlonglong>(storedAt),
         QString::fromStdString(who_)},
        refused);
  } catch (const RecordError& error) {
    // Another program stored the same CPF or CNS between the look-up and the insert (on a
    // server; SQLite's write lock keeps this from happening on one file).
    if (error.kind() == RecordError::Kind::Conflict)
      throw RecordError(
          RecordError::Kind::Duplicate,
          std::string(refused) + ": o CPF ou o CNS acabou de ser guardado para outro paciente.");
    throw;
  }
  AppendLog(LogAction::CreatePatient, key, refused);
  transaction.Commit();
  // Memory follows only once the commit has succeeded, so a refused patient never shows in the
  // index.
  ++rowsSeen_;
  index_.Put(LineOf(StoredPatient{key, data, storedAt}, {}));
  return key;
}

// --- Visits ---

std::vector<HistoryEntry> SqlRecord::History(PatientKey patient) {
  RequireUnlocked();
  return HistoryOf(VisitRowsOf(patient));
}

std::vector<StoredVisit> SqlRecord::Versions(VisitKey anyVersion) {
  RequireUnlocked();
  QSqlQuery row = Run("SELECT patient FROM visits WHERE key = ?",
                      {static_cast<qlonglong>(anyVersion)}, kNotRead);
  if (!row.next())
    throw BadInput("Esta avaliação não está no prontuário.");
  return ChainOf(VisitRowsOf(Int64(row.value(0))), anyVersion);
}

void SqlRecord::CheckVisit(PatientKey patient, const RiskModel::Visit& visit) {
  // Encoding serves only as a test of the assessment here; the code is not kept, as OpenVisitRow
  // makes it anew from the contents.
  if (!RiskModel::EncodeAssessment(visit.assessment))
    throw BadInput(std::string(kNotStored) +
                   ": escolha País/Área e Grupo, e confira as notas e a data da avaliação.");
  std::optional<std::size_t> position = index_.PositionOf(patient);
  if (!position) {
    Refresh();  // a patient another program stored meanwhile
    position = index_.PositionOf(patient);
  }
  if (!position)
    throw BadInput(std::string(kNotStored) + ": o paciente não está no prontuário.");
  if (auto problem = ProblemWithVisitDate(index_.Line(*position).birth, visit.assessment.date))
    throw BadInput(*problem);
}

// Must run inside the caller's WriteTransaction, and leaves the commit to it. The corrected key
// goes into the plain column and into the sealed contents, and OpenVisitRow refuses a row where
// the two differ.
VisitKey SqlRecord::InsertVisit(VisitKey key, PatientKey patient, const RiskModel::Visit& visit,
                                std::optional<VisitKey> corrects, LogAction action,
                                std::string_view refused) {
  const Bytes sealed =
      vault_.Seal(VisitPayload(VisitContents{visit, corrects}), VisitIdentity(key, patient));
  Run("INSERT INTO visits (key, patient, corrects, sealed, stored_at, stored_by) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      {static_cast<qlonglong>(key), static_cast<qlonglong>(patient), KeyOrNull(corrects),
       Blob(sealed), static_cast<qlonglong>(Now()), QString::fromStdString(who_)},
      refused);
  AppendLog(action, patient, refused);
  return key;
}

VisitKey SqlRecord::StoreVisit(PatientKey patient, const RiskModel::Visit& visit) {
  return StoreVisitAs(NewKey(), patient, visit);
}

VisitKey SqlRecord::StoreVisitAs(VisitKey key, PatientKey patient, const RiskModel::Visit& visit) {
  RequireUnlocked();
  CheckVisit(patient, visit);
  WriteTransaction transaction(*this, kNotStored);
  // When an earlier try already stored the row, nothing is written and the open transaction is
  // rolled back at the end; the patient's line is still brought up to date.
  if (!IsStored("visits", key, kNotStored)) {
    InsertVisit(key, patient, visit, std::nullopt, LogAction::Store, kNotStored);
    transaction.Commit();
    ++rowsSeen_;
  }
  knownVisits_.since.insert(key);
  // The patient's line, from the row just stored and the latest of theirs read back.
  const std::optional<std::size_t> position = index_.PositionOf(patient);
  if (!position)
    return key;  // CheckVisit found the patient in the index
  const PatientLine& line = index_.Line(*position);
  // A visit on the same day or later takes over the line. With 10 May shown, one of 3 May stored
  // afterwards leaves it as it is.
  if (!line.lastVisit || *line.lastVisit <= visit.assessment.date) {
    PatientLine updated = line;
    updated.lastVisit = visit.assessment.date;
    updated.lastChance = ChanceOf(visit.assessment);
    index_.Put(std::move(updated));
  }
  return key;
}

VisitKey SqlRecord::CorrectVisit(VisitKey latest, const RiskModel::Visit& corrected) {
  return CorrectVisitAs(NewKey(), latest, corrected);
}

// A version can be corrected once, so versions form a chain and do not branch; whoever comes
// second is told to open the newest one.
VisitKey SqlRecord::CorrectVisitAs(VisitKey key, VisitKey latest,
                                   const RiskModel::Visit& corrected) {
  RequireUnlocked();
  constexpr std::string_view refused = "A correção não foi guardada";
  WriteTransaction transaction(*this, refused);
  QSqlQuery row =
      Run("SELECT patient FROM visits WHERE key = ?", {static_cast<qlonglong>(latest)}, refused);
  if (!row.next())
    throw BadInput(std::string(refused) + ": a avaliação corrigida não está no prontuário.");
  const PatientKey patient = Int64(row.value(0));
  // Asked before looking for other corrections, since this one, stored by an earlier try, would be
  // found there and taken for somebody else's.
  const bool storedBefore = IsStored("visits", key, refused);
  const RecordError conflict(RecordError::Kind::Conflict,
                             std::string(refused) +
                                 ": esta avaliação já foi corrigida, talvez em outro "
                                 "computador. Abra a versão mais recente e corrija-a.");
  if (!storedBefore) {
    if (Run("SELECT key FROM visits WHERE corrects = ?", {static_cast<qlonglong>(latest)}, refused)
            .next())
      throw conflict;
    CheckVisit(patient, corrected);
    try {
      InsertVisit(key, patient, corrected, latest, LogAction::Correct, refused);
    } catch (const RecordError& error) {
      if (error.kind() == RecordError::Kind::Conflict)
        throw conflict;
      throw;
    }
    transaction.Commit();
    ++rowsSeen_;
  }
  // The corrected version may have been the patient's latest visit: their line anew.
  if (const std::optional<std::size_t> position = index_.PositionOf(patient)) {
    // The line is built from the whole history, not just updated: if a visit of 10 May is
    // corrected to 2 April and another is of 3 May, the line must go back to 3 May. The 0 is the
    // time stored, which LineOf does not use; VisitRowsOf also marks the new key as known.
    const PatientLine& line = index_.Line(*position);
    PatientData data{line.name, line.ident, line.cpf, line.cns, line.birth};
    index_.Put(LineOf(StoredPatient{patient, std::move(data), 0}, VisitRowsOf(patient)));
  }
  return key;
}

// --- The access log ---

void SqlRecord::AppendLog(LogAction action, std::optional<PatientKey> patient,
                          std::string_view refused) {
  // Must run inside a write transaction: with other writers kept out, the last entry read here is
  // still the last when the new one goes in. After entry 41 comes 42, its hash made over 41's
  // hash; the first entry is 1 and follows empty bytes.
  QSqlQuery last =
      Run("SELECT sequence, hash FROM access_log ORDER BY sequence DESC LIMIT 1", {}, refused);
  std::int64_t sequence = 1;
  Bytes previous;
  if (last.next()) {
    sequence = Int64(last.value(0)) + 1;
    previous = FromQt(last.value(1).toByteArray());
  }
  // Taken once, as the row must hold the very time that was hashed, or FollowRange would find the
  // entry changed.
  const StoredAt when = Now();
  const Bytes hash = ChainedHash(previous, sequence, when, who_, static_cast<int>(action), patient);
  Run("INSERT INTO access_log (sequence, at, who, what, patient, hash) VALUES (?, ?, ?, ?, ?, ?)",
      {static_cast<qlonglong>(sequence), static_cast<qlonglong>(when), QString::fromStdString(who_),
       static_cast<int>(action), KeyOrNull(patient), Blob(hash)},
      refused);
}

void SqlRecord::WriteLog(LogAction action, std::optional<PatientKey> patient,
                         std::string_view refused) {
  WriteTransaction transaction(*this, refused);
  AppendLog(action, patient, refused);
  transaction.Commit();
}

void SqlRecord::Note(LogAction action, std::optional<PatientKey> patient) {
  // Works while the record is locked too, as writing the log takes no key from the vault.
  WriteLog(action, patient, "O registro de acessos não pôde ser gravado");
}

std::vector<LogEntry> SqlRecord::AccessLog() {
  QSqlQuery rows = Run("SELECT sequence, at, who, what, patient FROM access_log ORDER BY sequence",
                       {}, kNotRead);
  std::vector<LogEntry> entries;
  while (rows.next())
    entries.push_back(
        LogEntry{Int64(rows.value(0)), Int64(rows.value(1)), rows.value(2).toString().toStdString(),
                 static_cast<LogAction>(rows.value(3).toInt()), Int64OrNothing(rows.value(4))});
  return entries;
}

// Recomputes the hashes of the entries `from` to `through` and stops at the first that does not
// fit. `last` is the last entry that fitted, or from - 1 when none did; `previous` is the hash
// that the entry at `from` was chained to, where the caller has it.
SqlRecord::FollowedLog SqlRecord::FollowRange(const QSqlDatabase& database, std::int64_t from,
                                              std::int64_t through,
                                              const std::optional<Bytes>& previous) const {
  // Without the hash before `from`, the entry before it is read for it (and checked by whoever
  // follows the range it ends).
  const std::int64_t first = previous || from == 1 ? from : from - 1;
  QSqlQuery rows =
      RunOn(database,
            "SELECT sequence, at, who, what, patient, hash FROM access_log WHERE "
            "sequence >= ? AND sequence <= ? ORDER BY sequence",
            {static_cast<qlonglong>(first), static_cast<qlonglong>(through)}, kNotRead);
  FollowedLog followed{from - 1, {}, previous.value_or(Bytes()), std::nullopt};
  std::int64_t expected = from;
  // True while the extra row is awaited: for a range from 5001, entry 5000 gives only its hash.
  // Should it be missing, entry 5001 is hashed after empty bytes, does not fit and is reported.
  bool before = first < from;
  while (rows.next()) {
    const std::int64_t sequence = Int64(rows.value(0));
    Bytes hash = FromQt(rows.value(5).toByteArray());
    if (before) {
      before = false;
      if (sequence == first) {
        followed.lastHash = std::move(hash);
        continue;
      }
    }
    const Bytes computed = ChainedHash(followed.lastHash, sequence, Int64(rows.value(1)),
                                       rows.value(2).toString().toStdString(),
                                       rows.value(3).toInt(), Int64OrNothing(rows.value(4)));
    // A removed entry leaves a gap (and the next entry's hash no longer follows); an edited or
    // moved one hashes otherwise.
    if (sequence != expected || hash != computed) {
      // The entry named is the one found: with 1, 2 and 4 in the table, 3 is expected and the
      // break is reported at 4.
      followed.broken = LogCheck{false, sequence};
      break;
    }
    // The hash before `last` is kept as well, so that CheckLog can later check that entry again
    // and not merely go on after it.
    followed.beforeLast = std::move(followed.lastHash);
    followed.lastHash = std::move(hash);
    followed.last = sequence;
    ++expected;
  }
  if (followed.last < from && !followed.broken && from > 1 && previous)
    followed.broken = LogCheck{false, from};  // the entry checked last time is gone
  return followed;
}

// Reads to the end of the log on the record's own connection. The result is kept only while
// unlocked; a locked CheckLog starts from the first entry each time.
LogCheck SqlRecord::FollowLog(std::int64_t from, const Bytes& previous) {
  FollowedLog followed =
      FollowRange(Database(), from, std::numeric_limits<std::int64_t>::max(), previous);
  const LogCheck result = followed.broken.value_or(LogCheck{});
  if (vault_.IsUnlocked())
    followed_ = std::move(followed);
  return result;
}

SqlRecord::FollowedLog SqlRecord::FollowWholeLog(std::int64_t entries) const {
  const int parts = entries < 10000 ? 1 : Readers();
  std::vector<FollowedLog> followed(static_cast<std::size_t>(parts));
  ReadInParallel(parts, [&](const QSqlDatabase& database, int part) {
    // Ranges that meet without gap or overlap: 10000 entries in 4 parts give 1 to 2500, 2501 to
    // 5000, 5001 to 7500 and 7501 to 10000.
    const std::int64_t from = 1 + entries * part / parts;
    const std::int64_t through = entries * (part + 1) / parts;
    // Entry 1 follows nothing, so its range is given empty bytes; the others get no hash and read
    // the entry before their range for it.
    followed[static_cast<std::size_t>(part)] = FollowRange(
        database, from, through, from == 1 ? std::optional<Bytes>(Bytes()) : std::nullopt);
  });
  // The whole log's result: the first break, and the furthest entry checked (a range that checked
  // none ends where the range before it did).
  std::size_t furthest = 0;
  for (std::size_t part = 0; part < followed.size(); ++part)
    if (followed[part].last > followed[furthest].last)
      furthest = part;
  FollowedLog whole = std::move(followed[furthest]);
  // The ranges are in order, so the first with a break holds the earliest one.
  for (const FollowedLog& range : followed)
    if (range.broken) {
      whole.broken = range.broken;
      break;
    }
  return whole;
}

LogCheck SqlRecord::CheckLog() {
  // Since the unlock's check from the first entry, only from the entry checked last.
  if (followed_ && vault_.IsUnlocked()) {
    // A break once found is repeated until the record is locked, without reading again.
    if (followed_->broken)
      return *followed_->broken;
    // Checks the last entry itself again: after 120 entries it starts at 120 with the hash of 119,
    // and so also notices that 120 was changed or removed.
    if (followed_->last > 0)
      return FollowLog(followed_->last, followed_->beforeLast);
  }
  return FollowLog(1, {});
}

// --- Copies ---

void SqlRecord::Backup(const std::string& path) {
  if (!writeCopy_)
    throw RecordError(RecordError::Kind::CannotWrite,
                      "A cópia de segurança deste prontuário é feita no servidor.");
  QSqlDatabase database = Database();
  // Logged only once the copy function has returned: one that throws leaves no entry, and the
  // entry about a copy is written after it was made.
  writeCopy_(database, path);
  WriteLog(LogAction::Backup, std::nullopt, "O registro de acessos não pôde ser gravado");
}

}  // namespace records
