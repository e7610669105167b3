// Reaching the clinic's server: which hosts are verified over TLS, and the connection itself on a
// private server (through its socket, and on 127.0.0.1 over TLS with the test's certificate).
#include <chrono>
#include <string>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "records/Record.h"
#include "records/ServerAddress.h"
#include "records/ServerConnection.h"
#include "support/PrivatePostgres.h"

namespace {

using records::ConnectOptions;
using records::RecordError;
using records::ServerSettings;

// Settings that differ only in host and CA file. Without a `caFile` it stays empty, which leaves
// the choice of authority to ConnectOptions.
ServerSettings At(const std::string& host, const std::string& caFile = {}) {
  ServerSettings settings;
  settings.host = host;
  settings.user = "recepcao";
  settings.caFile = caFile;
  return settings;
}

TEST(ServerAddressTest, OnlyASocketOrThisMachineGoesWithoutVerifiedTls) {
  struct Case {
    std::string host;
    bool local;
  };
  // An empty host and an absolute path both mean a Unix socket. The last two cases begin like a
  // local name but belong to another domain, so a test on the beginning of the host alone would
  // wrongly let them go without TLS.
  const Case cases[] = {
      {"", true},
      {"/run/postgresql", true},
      {"localhost", true},
      {"127.0.0.1", true},
      {"::1", true},
      {"servidor.example.org", false},
      {"192.0.2.10", false},
      {"127.0.0.1.example.org", false},
      {"LOCALHOST.example.com", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(records::IsLocalServer(c.host), c.local) << c.host;
    const std::string options = ConnectOptions(At(c.host));
    // Compares two truths: full verification must be asked for exactly when the host is not local,
    // so it fails both when missing for a remote host and when present for a local one.
    EXPECT_EQ(options.find("sslmode=verify-full") != std::string::npos, !c.local) << options;
    EXPECT_NE(options.find("connect_timeout="), std::string::npos) << options;
  }
}

TEST(ServerAddressTest, VerifiesAgainstTheGivenAuthorityOrTheSystemsOnes) {
  EXPECT_NE(ConnectOptions(At("servidor.example.org"))
                .find("sslrootcert='/etc/ssl/certs/ca-certificates.crt'"),
            std::string::npos);
  // A CA file named asks for verification on this machine's TCP addresses too; quotes and
  // backslashes in its path are escaped, so the path cannot add options of its own.
  const std::string options = ConnectOptions(At("127.0.0.1", "/srv/it's\\ca.crt"));
  // The path /srv/it's\ca.crt must come out as /srv/it\'s\\ca.crt: a backslash is put before the
  // quote and before the backslash, and the whole stays within one pair of quotes.
  EXPECT_NE(options.find("sslmode=verify-full;sslrootcert='/srv/it\\'s\\\\ca.crt'"),
            std::string::npos)
      << options;
  // A socket is never TLS, and needs no TCP time limits.
  EXPECT_EQ(ConnectOptions(At("/run/postgresql", "/srv/ca.crt")), "connect_timeout=5");
}

// The tests that need TLS share one server, made by the first to ask for it and deleted after the
// suite. Those that use the socket, or stop their server, start their own.
class ServerConnectionTest : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    delete tlsServer_;
    tlsServer_ = nullptr;
  }
  // One TLS server for the suite: initdb and a certificate take a second or two.
  static PrivatePostgres& TlsServer() {
    if (tlsServer_ == nullptr) {
      tlsServer_ = new PrivatePostgres(PrivatePostgres::Options{.tls = true});
      // The role is added only to a server that runs. One that failed to start is still returned,
      // so each test checks Running() and shows the log.
      if (tlsServer_->Running())
        tlsServer_->Sql("CREATE ROLE recepcao LOGIN PASSWORD 'senha de teste'");
    }
    return *tlsServer_;
  }
  // The first column of the first row as text. A failed statement or an empty result gives a
  // marker no expected value equals, so it cannot pass for an answer. The query ends with the
  // call, before the connection is removed.
  static QString Scalar(const QSqlDatabase& database, const QString& sql) {
    QSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
      return QStringLiteral("<no answer>");
    return query.value(0).toString();
  }

 private:
  static inline PrivatePostgres* tlsServer_ = nullptr;
};

TEST_F(ServerConnectionTest, ThroughTheSocketEachStatementIsLimitedInTime) {
  PrivatePostgres server;
  ASSERT_TRUE(server.Running()) << server.Log();
  {
    // The block ends the QSqlDatabase handle before removeDatabase is called: Qt warns and leaves
    // the connection unusable when it is removed while a handle still refers to it.
    QSqlDatabase database = records::OpenServerConnection(server.Socket(), "", "socket");
    EXPECT_EQ(Scalar(database, QStringLiteral("SHOW statement_timeout")), QStringLiteral("10s"));
    EXPECT_EQ(Scalar(database, QStringLiteral("SELECT ssl FROM pg_stat_ssl "
                                              "WHERE pid = pg_backend_pid()")),
              QStringLiteral("false"));
  }
  QSqlDatabase::removeDatabase("socket");
}

TEST_F(ServerConnectionTest, OverTlsTheServersCertificateIsVerified) {
  PrivatePostgres& server = TlsServer();
  ASSERT_TRUE(server.Running()) << server.Log();
  {
    QSqlDatabase database = records::OpenServerConnection(
        server.Tls(PrivatePostgres::kDatabase, "recepcao"), "senha de teste", "tls");
    // The server itself is asked about this session, so the answer shows that TLS was really used
    // and not merely requested.
    EXPECT_EQ(Scalar(database, QStringLiteral("SELECT ssl FROM pg_stat_ssl "
                                              "WHERE pid = pg_backend_pid()")),
              QStringLiteral("true"));
    EXPECT_EQ(Scalar(database, QStringLiteral("SELECT current_user")), QStringLiteral("recepcao"));
  }
  QSqlDatabase::removeDatabase("tls");
}

TEST_F(ServerConnectionTest, RefusesACertificateOfAnotherAuthorityOrAWrongPassword) {
  PrivatePostgres& server = TlsServer();
  ASSERT_TRUE(server.Running()) << server.Log();
  // Only the CA file changes, and the password stays right. The other case keeps the right CA and
  // changes the password, so each refusal has a single cause.
  ServerSettings otherAuthority = server.Tls(PrivatePostgres::kDatabase, "recepcao");
  otherAuthority.caFile = server.OtherCaFile().string();
  const struct {
    ServerSettings settings;
    const char* password;
    const char* said;
  } cases[] = {
      {otherAuthority, "senha de teste", "certificado"},
      {server.Tls(PrivatePostgres::kDatabase, "recepcao"), "outra senha", "recusou o usuário"},
  };
  for (const auto& c : cases) {
    try {
      records::OpenServerConnection(c.settings, c.password, "refused");
      ADD_FAILURE() << "connected with " << c.settings.caFile << " / " << c.password;
    } catch (const RecordError& error) {
      // Both refusals carry the same kind as a server that does not answer; only the message tells
      // them apart.
      EXPECT_EQ(error.kind(), RecordError::Kind::ServerAway);
      EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
    }
    // A failed attempt must leave no connection registered under its name, which the next case
    // uses again.
    EXPECT_FALSE(QSqlDatabase::contains("refused"));
  }
}

TEST_F(ServerConnectionTest, AServerAwayIsToldWithinTheTimeLimit) {
  // A server of its own, because it is stopped here and the shared one must go on running for the
  // other tests.
  PrivatePostgres server;
  ASSERT_TRUE(server.Running()) << server.Log();
  ASSERT_TRUE(server.Stop());
  const auto start = std::chrono::steady_clock::now();
  try {
    records::OpenServerConnection(server.Socket(), "", "away");
    ADD_FAILURE() << "connected to a stopped server";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.kind(), RecordError::Kind::ServerAway);
    EXPECT_NE(std::string(error.what()).find("não responde"), std::string::npos) << error.what();
  }
  // The limit plus one second for the work around the connection: a limit of 5 allows just under 6
  // seconds. The steady clock keeps a change of the system's time out of the measure.
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            std::chrono::seconds(records::kConnectTimeoutSeconds + 1));
}

}  // namespace
