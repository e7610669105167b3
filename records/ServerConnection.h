#pragma once

#include <string_view>

#include <QSqlDatabase>
#include <QString>

#include "records/RecordFiles.h"

class QSqlError;

// A chair's connection to the clinic's server through Qt's PostgreSQL driver (QPSQL), with the
// options of ServerAddress.h and each statement limited in time, so that a server away or slow
// makes an error within seconds instead of a window that waits.
namespace records {

// Opens the connection named `connectionName` (Qt SQL's registry of connections). Throws
// RecordError::ServerAway, its message saying in Portuguese what went wrong: the server does not
// answer, its certificate was not confirmed, or it refused the user or password. The connection
// is then removed again.
QSqlDatabase OpenServerConnection(const ServerSettings& server, std::string_view password,
                                  const QString& connectionName);

// Limits each statement of the connection in time (kStatementTimeoutMilliseconds); false when the
// server did not take it. Run on every new connection, and after a reconnection.
bool LimitStatements(QSqlDatabase& database);

// Whether an error says the connection to the server was lost (the server stopped or restarted,
// the network went away) rather than that the statement was refused: after it, the connection is
// made anew and the work tried again.
bool IsConnectionLost(const QSqlError& error);

}  // namespace records
