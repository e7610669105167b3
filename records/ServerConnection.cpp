/*
 * Opens the Qt connection to the clinic's server, bounds how long it may keep a caller waiting,
 * and tells a lost connection from other errors. OpenServerConnection returns an open connection
 * with its statement limit set, or throws ServerAway. The server enforces that limit itself;
 * ConnectionWatchdog covers a server that no longer answers, by shutting the socket down from a
 * second thread.
 */
#include "records/ServerConnection.h"

#include <string>

#include <libpq-fe.h>
#include <sys/socket.h>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "records/Record.h"
#include "records/ServerAddress.h"

namespace records {

namespace {

// The user's sentence for a connection that failed, from what the client library said.
std::string ConnectionProblem(const ServerSettings& server, const QString& said) {
  const std::string where = server.host.empty() ? std::string("local") : server.host;
  // The first matching phrase decides. A missing role gives the user-or-password sentence; a
  // missing database needs both of its phrases, since "does not exist" is said of roles too.
  if (said.contains(QStringLiteral("certificate"), Qt::CaseInsensitive) ||
      said.contains(QStringLiteral("SSL"), Qt::CaseSensitive))
    return "O certificado do servidor do prontuário (" + where +
           ") não foi confirmado: a conexão foi recusada para proteger os dados. Confira a "
           "autoridade certificadora e o nome do servidor.";
  if (said.contains(QStringLiteral("password"), Qt::CaseInsensitive) ||
      said.contains(QStringLiteral("authentication"), Qt::CaseInsensitive) ||
      said.contains(QStringLiteral("role"), Qt::CaseInsensitive))
    return "O servidor do prontuário (" + where + ") recusou o usuário ou a senha.";
  if (said.contains(QStringLiteral("permission denied"), Qt::CaseInsensitive))
    return "O servidor do prontuário (" + where + ") recusou o usuário \"" + server.user +
           "\": ele não faz parte do grupo da clínica (odontorisco_clinica).";
  if (said.contains(QStringLiteral("database"), Qt::CaseInsensitive) &&
      said.contains(QStringLiteral("does not exist"), Qt::CaseInsensitive))
    return "O banco \"" + server.database + "\" não existe no servidor do prontuário (" + where +
           ").";
  return "O servidor do prontuário (" + where +
         ") não responde. Confira a rede e se o servidor está ligado; nada foi alterado.";
}

}  // namespace

QSqlDatabase OpenServerConnection(const ServerSettings& server, std::string_view password,
                                  const QString& connectionName) {
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
  if (!database.isValid()) {
    QSqlDatabase::removeDatabase(connectionName);
    throw RecordError(RecordError::Kind::ServerAway,
                      "Falta o acesso a servidores PostgreSQL neste computador (o pacote "
                      "libqt6sql6-psql).");
  }
  database.setHostName(QString::fromStdString(server.host));
  database.setPort(server.port);
  database.setDatabaseName(QString::fromStdString(server.database));
  database.setUserName(QString::fromStdString(server.user));
  database.setPassword(QString::fromUtf8(password.data(), static_cast<qsizetype>(password.size())));
  database.setConnectOptions(QString::fromStdString(ConnectOptions(server)));
  const bool opened = database.open() && LimitStatements(database);
  if (!opened) {
    const std::string problem = ConnectionProblem(server, database.lastError().text());
    // removeDatabase expects no handle to the connection to be left, so this one is dropped first,
    // after its error text was read.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw RecordError(RecordError::Kind::ServerAway, problem);
  }
  return database;
}

bool LimitStatements(QSqlDatabase& database) {
  QSqlQuery limit(database);
  // SET lasts as long as the session, so a new connection needs it again. At 10000 ms the server
  // cancels the statement with SQLSTATE 57014.
  return limit.exec(
      QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMilliseconds));
}

namespace {

// The socket of the driver's connection to the server, -1 when there is none.
int SocketOf(const QSqlDatabase& database) {
  const QVariant handle = database.driver() != nullptr ? database.driver()->handle() : QVariant();
  // The driver's handle is the client library's PGconn*, which the type system names after the
  // structure behind the typedef.
  if (!handle.isValid() ||
      (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
    return -1;
  // The variant stores the pointer itself, so constData points to a PGconn*. The type name tested
  // above is what makes this cast valid.
  PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
  return connection != nullptr ? PQsocket(connection) : -1;
}

}  // namespace

ConnectionWatchdog::ConnectionWatchdog(const QSqlDatabase& database,
                                       std::chrono::milliseconds limit) {
  const int socket = SocketOf(database);
  if (socket < 0)
    return;
  // The predicate is tested before waiting, so a finish that came earlier is not missed; false
  // means the limit passed first. shutdown leaves the descriptor open, so its number cannot be
  // reused while the client library holds it.
  thread_ = std::thread([this, socket, limit] {
    std::unique_lock lock(mutex_);
    if (!done_.wait_for(lock, limit, [this] { return finished_; }))
      // The connection's reads and writes fail from now on; the client library closes it.
      shutdown(socket, SHUT_RDWR);
  });
}

ConnectionWatchdog::~ConnectionWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so that it cannot fall between the thread's test and its sleep. The
    // notification could then be lost, and the join would last until the limit.
    finished_ = true;
  }
  done_.notify_one();
  if (thread_.joinable())
    thread_.join();
}

bool IsConnectionLost(const QSqlError& error) {
  if (error.type() == QSqlError::ConnectionError)
    return true;
  // SQLSTATE class 08 (connection exception), 57P01..57P03 (the server shutting down or
  // starting); the client library gives none when the connection broke under it.
  const QString state = error.nativeErrorCode();
  // A cancelled statement (57014) is not a loss. A QSqlError holding no error has an empty state
  // too, so ask only after a failure.
  return state.isEmpty() || state.startsWith(QStringLiteral("08")) ||
         state == QStringLiteral("57P01") || state == QStringLiteral("57P02") ||
         state == QStringLiteral("57P03");
}

}  // namespace records
