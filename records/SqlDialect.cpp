#include "records/SqlDialect.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <string>

namespace records {
namespace {

// The primary result code of a failed SQLite statement (the driver reports the extended one
// where SQLite gave it).
int SqliteCode(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number);
  return number ? (code & 0xff) : SQLITE_ERROR;
}

RecordError SqliteErrorOf(const QSqlError& error, std::string_view refused) {
  return SqliteError(SqliteCode(error), refused);
}

void ConfigureSqlite(QSqlDatabase& database) {
  // WAL: readers do not wait for a writer, and a commit is one append to the log. FULL: the log
  // is synced at every commit, so a visit stored is on the disk when StoreVisit returns.
  // secure_delete: the pages a passphrase change frees are overwritten with zeros. The file read
  // through memory mapped pages (a clinic's record is some hundred megabytes), not a read call
  // per page.
  static constexpr const char* kSettings[] = {
      "PRAGMA journal_mode = WAL", "PRAGMA foreign_keys = ON",      "PRAGMA synchronous = FULL",
      "PRAGMA secure_delete = ON", "PRAGMA mmap_size = 1073741824",
  };
  for (const char* setting : kSettings) {
    QSqlQuery query(database);
    if (!query.exec(QString::fromLatin1(setting)))
      throw SqliteErrorOf(query.lastError(), "O prontuário não pôde ser aberto");
  }
  QSqlQuery mode(database);
  if (!mode.exec(QStringLiteral("PRAGMA journal_mode")) || !mode.next() ||
      mode.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
    throw RecordError(RecordError::Kind::CannotWrite,
                      "O prontuário não pôde ser aberto: a pasta dele não permite gravar. "
                      "Verifique as permissões.");
}

}  // namespace

RecordError SqliteError(int code, std::string_view refused) {
  using Kind = RecordError::Kind;
  const auto with = [refused](Kind kind, std::string_view reason) {
    return RecordError(kind, std::string(refused) + ": " + std::string(reason));
  };
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return with(Kind::Corrupt,
                  "o arquivo do prontuário está danificado. Restaure a última cópia de segurança.");
    case SQLITE_CONSTRAINT:
      return with(Kind::Conflict, "outro registro igual já foi guardado.");
    case SQLITE_FULL:
      return with(Kind::CannotWrite, "o disco está cheio. Libere espaço e tente de novo.");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return with(Kind::CannotWrite,
                  "a pasta ou o arquivo do prontuário não permite gravar. Verifique as "
                  "permissões.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return with(Kind::CannotWrite,
                  "outro programa está gravando no prontuário há muito tempo. Tente de novo.");
    default:
      return with(Kind::CannotWrite,
                  "o disco não aceitou a gravação (pode estar cheio ou com defeito). Tente de "
                  "novo.");
  }
}

const SqlDialect& SqliteDialect() {
  static const SqlDialect dialect{
      QStringLiteral("QSQLITE"),
      "INTEGER",
      "BLOB",
      QStringLiteral("BEGIN IMMEDIATE"),
      QString(),
      &ConfigureSqlite,
      &SqliteErrorOf,
      0,
  };
  return dialect;
}

}  // namespace records
