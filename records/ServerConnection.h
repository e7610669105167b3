#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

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

// Cuts the connection when the work done on it while the watchdog lives takes longer than
// `limit`: a server that stopped answering without closing the connection (a stalled process, a
// network that drops packets without a word) cannot keep the caller waiting longer than that, as
// the server's own statement_timeout cannot when the server is what stalls. The work then fails
// as a lost connection (IsConnectionLost), and the connection is made anew.
class ConnectionWatchdog {
 public:
  ConnectionWatchdog(const QSqlDatabase& database, std::chrono::milliseconds limit);
  ~ConnectionWatchdog();
  ConnectionWatchdog(const ConnectionWatchdog&) = delete;
  ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// Whether an error says the connection to the server was lost (the server stopped or restarted,
// the network went away) rather than that the statement was refused: after it, the connection is
// made anew and the work tried again.
bool IsConnectionLost(const QSqlError& error);

}  // namespace records
