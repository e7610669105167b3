#include "records/SqliteFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtGlobal>

#include "records/Schema.h"
#include "records/SqlDialect.h"
#include "records/SqlRecord.h"

namespace records {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotOpened = "O prontuário não pôde ser aberto";
constexpr std::string_view kNoCopy = "A cópia de segurança não foi feita";
constexpr std::string_view kNotRestored = "A cópia não foi restaurada";

RecordError CannotWrite(std::string_view refused, std::string_view reason) {
  return RecordError(RecordError::Kind::CannotWrite,
                     std::string(refused) + ": " + std::string(reason));
}

// The reason a system call failed, for the user.
std::string ReasonOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "o disco está cheio. Libere espaço e tente de novo.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "a pasta não permite gravar. Verifique as permissões.";
    default:
      return "o sistema recusou a gravação (erro " + std::to_string(error) + ").";
  }
}

// A connection name of its own for each record opened in this program.
QString NewConnectionName() {
  return QStringLiteral("odontorisco-record-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// What the file at `path` is, read from its first bytes before SQLite touches it: nothing (no
// file or an empty one: a new record), or the problem with it. A SQLite file starts with a
// 100-byte header that says its page size and, where written by a SQLite of 2010 or later, its
// number of pages: a file shorter than that was cut short.
std::optional<std::string> ProblemWithFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error)
    return std::nullopt;
  if (size == 0)
    return std::nullopt;
  std::array<unsigned char, 100> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
    return "o arquivo é curto demais para ser um prontuário (foi cortado ou não é um "
           "prontuário).";
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  if (std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic)
    return "o arquivo não é um prontuário do Odontorisco.";
  const auto word = [&](std::size_t at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | header[at + 3];
  };
  std::uint64_t pageSize = std::uint64_t{header[16]} << 8 | header[17];
  if (pageSize == 1)
    pageSize = 65536;
  // Beside a write-ahead log that holds pages, the file may be shorter for a while (a checkpoint
  // cut short writes the first page before the last); SQLite completes it from the log.
  const bool pagesKnown = word(92) == word(24);
  const bool logHoldsPages = fs::file_size(path + "-wal", error) > 0 && !error;
  if (pagesKnown && !logHoldsPages && size < pageSize * word(28))
    return "o arquivo foi cortado (tem " + std::to_string(size) + " bytes de " +
           std::to_string(pageSize * word(28)) + ").";
  return std::nullopt;
}

// A SQLite connection of our own (for what Qt SQL does not reach: reading a file without
// changing it, the online backup), closed when it goes.
class RawConnection {
 public:
  RawConnection(const std::string& path, int flags) {
    code_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (code_ == SQLITE_OK)
      sqlite3_extended_result_codes(db_, 1);
  }
  ~RawConnection() { sqlite3_close_v2(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Opened() const { return code_ == SQLITE_OK; }
  int Code() const { return code_ & 0xff; }
  sqlite3* Handle() const { return db_; }

  // The first column of each row of `sql`; nothing when it fails (Code() says why).
  std::optional<std::vector<std::string>> Column(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    code_ = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (code_ != SQLITE_OK)
      return std::nullopt;
    std::vector<std::string> values;
    while ((code_ = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    if (code_ != SQLITE_DONE)
      return std::nullopt;
    code_ = SQLITE_OK;
    return values;
  }

 private:
  sqlite3* db_ = nullptr;
  int code_ = SQLITE_OK;
};

// What a file that SQLite read says of itself: a record of a version this program knows (its
// version), a new file (0), or the problem with it.
struct FileCheck {
  int version = 0;
  std::optional<RecordError> problem;
};

// Reads the file without writing to it; `integrity` runs the full check of every page.
FileCheck CheckRecordFile(const std::string& path, bool integrity, std::string_view refused) {
  const auto problem = [&](RecordError::Kind kind, const std::string& reason) {
    return FileCheck{0, RecordError(kind, std::string(refused) + ": " + reason)};
  };
  if (auto found = ProblemWithFile(path))
    return problem(RecordError::Kind::Corrupt, *found);
  RawConnection file(path, SQLITE_OPEN_READONLY);
  const auto sqliteProblem = [&]() { return FileCheck{0, SqliteError(file.Code(), refused)}; };
  if (!file.Opened())
    return sqliteProblem();
  const auto tables = file.Column("SELECT name FROM sqlite_master WHERE type = 'table'");
  if (!tables)
    return sqliteProblem();
  if (tables->empty())
    return FileCheck{};
  if (std::find(tables->begin(), tables->end(), "schema_version") == tables->end())
    return problem(RecordError::Kind::Corrupt, "o arquivo não é um prontuário do Odontorisco.");
  const auto version = file.Column("SELECT MAX(version) FROM schema_version");
  if (!version)
    return sqliteProblem();
  const int found = version->empty() ? 0 : std::atoi(version->front().c_str());
  if (found > CurrentSchemaVersion())
    return FileCheck{found,
                     RecordError(RecordError::Kind::NewerVersion, NewerVersionMessage(found))};
  if (integrity) {
    const auto check = file.Column("PRAGMA integrity_check");
    if (!check)
      return sqliteProblem();
    if (check->size() != 1 || check->front() != "ok")
      return problem(RecordError::Kind::Corrupt, "o arquivo está danificado.");
  }
  return FileCheck{found, std::nullopt};
}

void SyncFile(const std::string& path, std::string_view refused) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    const int error = errno;
    if (fd >= 0)
      ::close(fd);
    throw CannotWrite(refused, ReasonOf(error));
  }
  ::close(fd);
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

fs::path FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// A new empty file of our own beside `target`, 0600, for a copy that then takes its place.
std::string TemporaryBeside(const std::string& target, std::string_view refused) {
  std::string leaf = fs::path(target).filename().string();
  leaf.insert(0, 1, '.');
  leaf.append(".XXXXXX");
  std::string name = (FolderOf(target) / leaf).string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0)
    throw CannotWrite(refused, ReasonOf(errno));
  ::close(fd);
  return name;
}

// Copies the database `source` into the new file `target` (SQLite's online backup: a consistent
// copy while others write), as a single file without a write-ahead log.
void CopyDatabase(sqlite3* source, const std::string& target, std::string_view refused) {
  RawConnection copy(target, SQLITE_OPEN_READWRITE);
  if (!copy.Opened())
    throw SqliteError(copy.Code(), refused);
  sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", source, "main");
  if (backup == nullptr)
    throw SqliteError(sqlite3_errcode(copy.Handle()), refused);
  int code = SQLITE_OK;
  do {
    code = sqlite3_backup_step(backup, -1);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (code == SQLITE_OK || code == SQLITE_BUSY || code == SQLITE_LOCKED);
  sqlite3_backup_finish(backup);
  if (code != SQLITE_DONE)
    throw SqliteError(code, refused);
  if (!copy.Column("PRAGMA journal_mode = DELETE"))
    throw SqliteError(copy.Code(), refused);
}

// The SQLite connection behind a Qt SQL one.
sqlite3* HandleOf(QSqlDatabase& database) {
  const QVariant handle = database.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

// Writes a copy of `database` at `path`: into a new file beside it, synced, then renamed over
// it, so that `path` holds the whole copy or what it held before.
void WriteSqliteCopy(QSqlDatabase& database, const std::string& path) {
  sqlite3* source = HandleOf(database);
  if (source == nullptr)
    throw CannotWrite(kNoCopy, "o prontuário não está aberto.");
  const std::string temporary = TemporaryBeside(path, kNoCopy);
  try {
    CopyDatabase(source, temporary, kNoCopy);
    SyncFile(temporary, kNoCopy);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
      throw CannotWrite(kNoCopy, ReasonOf(errno));
  } catch (...) {
    std::remove(temporary.c_str());
    throw;
  }
  SyncFolder(FolderOf(path));
}

// The record's folder, made 0700 where it is new.
void MakeRecordFolder(const std::string& path, std::string_view refused) {
  const fs::path folder = FolderOf(path);
  std::error_code error;
  if (fs::exists(folder, error))
    return;
  fs::create_directories(folder, error);
  if (error)
    throw CannotWrite(refused,
                      "a pasta do prontuário não pôde ser criada: " + ReasonOf(error.value()));
  fs::permissions(folder, fs::perms::owner_all, error);
}

// A new record's file, 0600 before SQLite writes to it (its write-ahead log and shared memory
// files take the file's permissions).
void CreateRecordFile(const std::string& path) {
  MakeRecordFolder(path, kNotOpened);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST)
      return;
    throw CannotWrite(kNotOpened, ReasonOf(errno));
  }
  ::fchmod(fd, 0600);  // whatever the umask
  ::close(fd);
}

// Opens the Qt SQL connection to a SQLite file, configured; the connection name, to be taken
// over by a SqlRecord or removed.
QString OpenConnection(const std::string& path) {
  const QString name = NewConnectionName();
  bool opened = false;
  {
    QSqlDatabase database = QSqlDatabase::addDatabase(SqliteDialect().driver, name);
    database.setDatabaseName(QString::fromStdString(path));
    // Two programs on one file: a writer waits up to this long for the other's write to end.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    opened = database.open();
    try {
      if (!opened)
        throw SqliteDialect().errorOf(database.lastError(), kNotOpened);
      SqliteDialect().configure(database);
      MigrateSchema(database, SqliteDialect());
    } catch (...) {
      database.close();
      database = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      throw;
    }
  }
  return name;
}

}  // namespace

std::string DesktopUserName() {
  for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty())
      return name.toStdString();
  }
  return "(usuário sem nome)";
}

std::unique_ptr<Record> OpenSqliteRecord(const std::string& path, DerivationCost cost) {
  if (fs::exists(path)) {
    if (FileCheck check = CheckRecordFile(path, false, kNotOpened); check.problem)
      throw *check.problem;
  } else {
    CreateRecordFile(path);
  }
  return std::make_unique<SqlRecord>(OpenConnection(path), SqliteDialect(), DesktopUserName(), cost,
                                     &WriteSqliteCopy);
}

BackupCheck CheckSqliteBackup(const std::string& backupPath) {
  if (!fs::is_regular_file(backupPath))
    return BackupCheck{false, "O arquivo da cópia não existe.", 0};
  const FileCheck check = CheckRecordFile(backupPath, true, "A cópia não pode ser usada");
  if (check.problem)
    return BackupCheck{false, check.problem->what(), check.version};
  if (check.version == 0)
    return BackupCheck{false, "A cópia não pode ser usada: o arquivo não é um prontuário.", 0};
  return BackupCheck{true, {}, check.version};
}

std::string RestoreSqliteBackup(const std::string& backupPath, const std::string& recordPath) {
  const BackupCheck check = CheckSqliteBackup(backupPath);
  if (!check.usable)
    throw RecordError(RecordError::Kind::Corrupt, std::string(kNotRestored) + ". " + check.problem);
  // The copy, in a new file beside the record, with the restore in its access log.
  MakeRecordFolder(recordPath, kNotRestored);
  const std::string temporary = TemporaryBeside(recordPath, kNotRestored);
  try {
    {
      RawConnection backup(backupPath, SQLITE_OPEN_READONLY);
      if (!backup.Opened())
        throw CannotWrite(kNotRestored, "a cópia não pôde ser lida.");
      CopyDatabase(backup.Handle(), temporary, kNotRestored);
    }
    {
      std::unique_ptr<Record> restored =
          std::make_unique<SqlRecord>(OpenConnection(temporary), SqliteDialect(), DesktopUserName(),
                                      Vault::kDerivationCost, nullptr);
      restored->Note(LogAction::Restore, std::nullopt);
    }
    SyncFile(temporary, kNotRestored);
  } catch (...) {
    for (const char* ending : {"", "-wal", "-shm"})
      std::remove((temporary + ending).c_str());
    throw;
  }

  // The replaced record kept aside, its write-ahead log folded into it first (closing the last
  // connection to a file does that).
  std::string aside;
  if (fs::exists(recordPath)) {
    {
      RawConnection fold(recordPath, SQLITE_OPEN_READWRITE);
      if (fold.Opened())
        fold.Column("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const fs::path record(recordPath);
    const std::string stem = (FolderOf(recordPath) / record.stem()).string() + "-substituido-" +
                             QDate::currentDate().toString(Qt::ISODate).toStdString();
    aside = stem + ".db";
    for (int n = 2; fs::exists(aside); ++n)
      aside = stem + "-" + std::to_string(n) + ".db";
    // A link first, so that the record's path never lies empty: the rename below replaces it in
    // one step. A log that could not be folded goes with the file it belongs to.
    if (::link(recordPath.c_str(), aside.c_str()) != 0 &&
        std::rename(recordPath.c_str(), aside.c_str()) != 0)
      throw CannotWrite(kNotRestored, ReasonOf(errno));
    if (fs::exists(recordPath + "-wal"))
      std::rename((recordPath + "-wal").c_str(), (aside + "-wal").c_str());
    std::remove((recordPath + "-shm").c_str());
  }
  if (std::rename(temporary.c_str(), recordPath.c_str()) != 0)
    throw CannotWrite(kNotRestored, ReasonOf(errno));
  SyncFolder(FolderOf(recordPath));
  return aside;
}

}  // namespace records
