#pragma once

#include <memory>
#include <string>

#include "records/Record.h"

// Opening a record and handling its copies. The record's implementation (Qt SQL and libsodium)
// is the module odontorisco_records, loaded on first use so that start-up stays as it is; the
// tests link it in.
namespace records {

// The record of this user on this machine: prontuario.db in QStandardPaths::AppDataLocation.
std::string LocalRecordPath();

// Opens (creating when missing: the folder 0700, the file 0600, WAL, foreign keys) and migrates
// the SQLite record at `path`. RecordError::Corrupt for a damaged file or no record,
// NewerVersion for one of a later program, CannotWrite; the file is then untouched.
std::unique_ptr<Record> OpenLocalRecord(const std::string& path);

// What a backup file is, checked before a restore uses it.
struct BackupCheck {
  bool usable = false;
  std::string problem;  // the user's sentence when not usable
  int schemaVersion = 0;
};
BackupCheck CheckBackup(const std::string& backupPath);
// Replaces the record at `recordPath` with a checked backup; the replaced file is kept aside and
// its path returned. The record must be closed. RecordError when the backup is not usable.
std::string RestoreBackup(const std::string& backupPath, const std::string& recordPath);

}  // namespace records

namespace records {

// The clinic's server (PostgreSQL). The password is never kept in a file of ours.
struct ServerSettings {
  std::string host;  // a host name, an address, or a Unix socket's folder (starting with "/")
  int port = 5432;
  std::string database = "odontorisco";
  std::string user;
  // For tests and for a clinic's own authority: the CA file the server's certificate must chain
  // to; empty for the system's. TLS with the host verified for every host but a socket or
  // localhost.
  std::string caFile;

  friend bool operator==(const ServerSettings&, const ServerSettings&) = default;
};
// Connects and migrates (under an advisory lock). RecordError::ServerAway when it does not
// answer, as OpenLocalRecord's errors otherwise.
std::unique_ptr<Record> OpenServerRecord(const ServerSettings& server, std::string_view password);

}  // namespace records
