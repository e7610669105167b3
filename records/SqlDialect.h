#pragma once

#include <string_view>

#include <QString>

#include "records/Record.h"

class QSqlDatabase;
class QSqlError;

// What differs between the two databases a record lives in (SQLite on the clinic's machine,
// PostgreSQL on its server), in one place: the column types, how a write transaction begins, the
// settings of a new connection and how the driver reports a failure. The schema's statements and
// every query are written once, in SQL both understand.
namespace records {

struct SqlDialect {
  QString driver;              // the Qt SQL driver's name
  std::string_view keyType;    // the 63-bit keys' column type
  std::string_view bytesType;  // sealed bytes and hashes
  // A transaction that will write. It must keep other programs' writers out until it ends: the
  // access log's next entry is numbered from the last one read inside it.
  QString beginWrite;
  // Run right after beginWrite, empty when none: on the server, an advisory lock that keeps the
  // other chairs' writers out (BEGIN alone does not).
  QString takeTurns;
  // The settings of each new connection, before anything is read.
  void (*configure)(QSqlDatabase& database);
  // What a failed statement means for the user: the error, its message `refused` (what did not
  // happen: "A avaliação não foi guardada") followed by the reason. A unique column refusing a
  // second equal value is RecordError::Kind::Conflict.
  RecordError (*errorOf)(const QSqlError& error, std::string_view refused);
  // How long the work on a connection of its own (ReadInParallel's readers) may wait before the
  // connection is cut (ConnectionWatchdog), as the record's own connection is on the server; 0
  // for no limit (a file on this computer).
  int connectionLimitMilliseconds = 0;
};

// SQLite: INTEGER keys (the table's own row id), BLOB, a write transaction that takes the
// file's write lock at once (so that two programs on one file wait for each other instead of
// failing half-way), WAL, foreign keys, every commit synced.
const SqlDialect& SqliteDialect();

// The error for a failed SQLite call's result code (primary or extended): `refused` (what did not
// happen) followed by the reason, in the user's words.
RecordError SqliteError(int code, std::string_view refused);

}  // namespace records
