/*
 * Gives the record its PostgreSQL side: a table of SQL fragments and callbacks, and a schema
 * migration that chairs run one at a time. PostgresDialect hands out the table, whose callbacks
 * limit a connection's statements and turn a driver error into a RecordError. MigrateServerSchema
 * passes that same table to MigrateSchema, between taking and releasing a lock on the connection
 * it is given.
 */
#include "records/PostgresDialect.h"

#include <string>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "records/ServerAddress.h"
#include "records/ServerConnection.h"
#include "records/SqlRecord.h"

namespace records {
namespace {

// The advisory locks' keys (one space per database): write transactions, and migrations.
constexpr qint64 kWriteTurns = 0x4f646f6e746f0001;
constexpr qint64 kMigrations = 0x4f646f6e746f0002;

// The first match wins. A connection that broke may carry no SQLSTATE, so it is tested before the
// codes; later it would end as a refused write. For example, 23505 starts with 23 and gives
// Conflict, while 42P01 matches no test and gives the last sentence.
RecordError PostgresErrorOf(const QSqlError& error, std::string_view refused) {
  using Kind = RecordError::Kind;
  const auto with = [refused](Kind kind, std::string_view reason) {
    return RecordError(kind, std::string(refused) + ": " + std::string(reason));
  };
  const QString state = error.nativeErrorCode();
  if (IsConnectionLost(error))
    return with(Kind::ServerAway,
                "o servidor do prontuário não responde. Confira a rede e se o servidor está "
                "ligado; o programa volta a conectar sozinho quando ele voltar.");
  if (state == QStringLiteral("57014") || state == QStringLiteral("55P03"))
    return with(Kind::ServerAway,
                "o servidor do prontuário demorou demais a responder. Tente de novo em instantes.");
  // A unique column refusing a second equal value (23505), or another constraint.
  if (state.startsWith(QStringLiteral("23")))
    return with(Kind::Conflict, "outro registro igual já foi guardado.");
  if (state == QStringLiteral("42501"))
    return with(Kind::CannotWrite,
                "o servidor não permite isso a este usuário. Peça ao técnico da clínica que o "
                "ponha no grupo odontorisco_clinica.");
  if (state == QStringLiteral("53100"))
    return with(Kind::CannotWrite,
                "o disco do servidor do prontuário está cheio. Avise o técnico da clínica.");
  if (state == QStringLiteral("40001") || state == QStringLiteral("40P01"))
    return with(Kind::CannotWrite, "outra cadeira gravava ao mesmo tempo. Tente de novo.");
  return with(Kind::CannotWrite,
              "o servidor do prontuário recusou a gravação. Tente de novo; se continuar, avise o "
              "técnico da clínica.");
}

void ConfigurePostgres(QSqlDatabase& database) {
  if (!LimitStatements(database))
    throw PostgresErrorOf(database.lastError(), "O prontuário não pôde ser aberto");
}

}  // namespace

const SqlDialect& PostgresDialect() {
  // The turn lock belongs to a transaction: it must be taken after BEGIN, and PostgreSQL frees it
  // at commit or rollback. The last value is 10000 + 2000 = 12000 ms.
  static const SqlDialect dialect{
      QStringLiteral("QPSQL"),
      "BIGINT",
      "BYTEA",
      QStringLiteral("BEGIN"),
      QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteTurns),
      &ConfigurePostgres,
      &PostgresErrorOf,
      kOperationLimitMilliseconds,
  };
  return dialect;
}

void MigrateServerSchema(QSqlDatabase& database) {
  QSqlQuery lock(database);
  // This lock belongs to the session, so it outlasts a commit inside MigrateSchema and must be
  // released both on success and on failure.
  if (!lock.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kMigrations)))
    throw PostgresErrorOf(lock.lastError(), "O prontuário não pôde ser preparado");
  const auto unlock = [&database] {
    QSqlQuery release(database);
    release.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kMigrations));
  };
  try {
    MigrateSchema(database, PostgresDialect());
  } catch (...) {
    unlock();
    throw;
  }
  unlock();
}

}  // namespace records
