#pragma once

// A private PostgreSQL server for the record's tests and benchmarks (private_postgres.sh beside
// this file does the work): its own cluster in a temporary folder, reached through a Unix socket
// in that folder and no TCP port, or, for the TLS variant, also on 127.0.0.1 with a certificate
// made for the run. Stopped and removed when the object goes; set ODONTORISCO_KEEP_POSTGRES=1 to
// keep the folder (and the server's log). As root the cluster runs as the user "nobody".

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "records/RecordFiles.h"

class PrivatePostgres {
 public:
  struct Options {
    bool tls = false;      // listen on 127.0.0.1 too, TLS only, with passwords
    bool durable = false;  // fsync on: for tests that stop the server mid-write, and benchmarks
  };
  static constexpr const char* kSuperuser = "postgres";
  static constexpr const char* kDatabase = "odontorisco";

  PrivatePostgres() : PrivatePostgres(Options{}) {}
  explicit PrivatePostgres(Options options) : options_(options) {
    // As root the cluster belongs to "nobody", who must reach the folder: /tmp, whatever TMPDIR
    // says (a root's TMPDIR may be closed to others). The socket's path must stay short, too.
    const std::filesystem::path temporary =
        geteuid() == 0 ? std::filesystem::path("/tmp") : std::filesystem::temp_directory_path();
    std::string pattern = (temporary / "odontorisco-pg-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      log_ = "mkdtemp failed";
      return;
    }
    folder_ = pattern;
    QStringList arguments;
    if (options.tls)
      arguments << QStringLiteral("--tls");
    if (!options.durable)
      arguments << QStringLiteral("--no-fsync");
    std::string output;
    running_ = Script("start", arguments, &output);
    port_ = std::atoi(output.c_str());
  }
  PrivatePostgres(const PrivatePostgres&) = delete;
  PrivatePostgres& operator=(const PrivatePostgres&) = delete;

  ~PrivatePostgres() {
    if (folder_.empty())
      return;
    if (running_)
      Script("stop");
    if (qEnvironmentVariableIsEmpty("ODONTORISCO_KEEP_POSTGRES")) {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }

  bool Running() const { return running_; }
  // What the helper script and the server said, for a failure's message.
  const std::string& Log() const { return log_; }
  std::filesystem::path Folder() const { return folder_; }
  int Port() const { return port_; }
  // The authority that signed the server's certificate, and one that signed nothing here.
  std::filesystem::path CaFile() const { return folder_ / "tls" / "ca.crt"; }
  std::filesystem::path OtherCaFile() const { return folder_ / "tls" / "other-ca.crt"; }

  // The settings that reach the server through its socket folder.
  records::ServerSettings Socket(const std::string& database = kDatabase,
                                 const std::string& user = kSuperuser) const {
    records::ServerSettings settings;
    settings.host = folder_.string();
    settings.port = port_;
    settings.database = database;
    settings.user = user;
    return settings;
  }
  // The settings that reach it on 127.0.0.1 over TLS (the TLS variant), the test's authority as
  // the one to verify against.
  records::ServerSettings Tls(const std::string& database = kDatabase,
                              const std::string& user = kSuperuser) const {
    records::ServerSettings settings = Socket(database, user);
    settings.host = "127.0.0.1";
    settings.caFile = CaFile().string();
    return settings;
  }

  // Stops the server (fast shutdown), or at once as if it crashed, and starts it again.
  bool Stop() { return Script("stop") && !(running_ = false); }
  bool Kill() { return Script("kill") && !(running_ = false); }
  bool Restart() { return running_ = Script("restart"); }

  // Runs SQL as the superuser in the database, stopping at the first error; the output (tuples
  // only, unaligned) in `output`.
  bool Sql(const std::string& sql, std::string* output = nullptr,
           const std::string& database = kDatabase) {
    // Through psql's standard input: statements longer than a command line's argument may be.
    return Script("psql", {QString::fromStdString(database), QStringLiteral("-At")}, output,
                  QByteArray::fromStdString(sql));
  }
  // Runs a SQL file (psql's meta-commands too) as the superuser, stopping at the first error,
  // with psql variables set ("banco=clinica").
  bool SqlFile(const std::filesystem::path& file, const std::string& database = kDatabase,
               const QStringList& variables = {}) {
    QStringList arguments{QString::fromStdString(database)};
    for (const QString& variable : variables)
      arguments << QStringLiteral("-v") << variable;
    arguments << QStringLiteral("-f") << QString::fromStdString(file.string());
    return Script("psql", arguments);
  }

  // A new empty database of its own, for one test; its name.
  std::string NewDatabase() {
    static std::atomic<int> next{0};
    const std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(++next);
    return Sql("CREATE DATABASE " + name) ? name : std::string();
  }

 private:
  bool Script(const char* command, const QStringList& arguments = {}, std::string* output = nullptr,
              const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral("/bin/bash"),
                  QStringList{QString::fromStdString(ScriptPath()), QString::fromLatin1(command),
                              QString::fromStdString(folder_.string())} +
                      arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(120000);
    const QByteArray out = process.readAllStandardOutput();
    if (output != nullptr)
      *output = out.trimmed().toStdString();
    log_ += process.readAllStandardError().toStdString();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  static std::string ScriptPath() {
    return (std::filesystem::path(__FILE__).parent_path() / "private_postgres.sh").string();
  }

  Options options_;
  std::filesystem::path folder_;
  bool running_ = false;
  int port_ = 0;
  std::string log_;
};
