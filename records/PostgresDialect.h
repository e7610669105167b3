#pragma once

#include "records/SqlDialect.h"

class QSqlDatabase;

// The record on the clinic's PostgreSQL server: what differs from SQLite (SqlDialect.h).
namespace records {

// PostgreSQL: BIGINT keys, BYTEA, write transactions that take turns on an advisory lock (as
// SQLite's write lock makes them: the access log's chain is appended by one chair at a time),
// each statement limited in time (ServerAddress.h), and the server's SQLSTATE turned into the
// user's sentence; a lost connection is RecordError::ServerAway.
const SqlDialect& PostgresDialect();

// Brings the server's database to the program's schema as MigrateSchema does, holding an
// advisory lock of its own meanwhile, so that two chairs upgrading at once apply each step once:
// the second waits, then finds the steps applied.
void MigrateServerSchema(QSqlDatabase& database);

}  // namespace records
