#pragma once

#include <memory>
#include <string>

#include "records/Record.h"
#include "records/RecordFiles.h"
#include "records/Vault.h"

// The record in a SQLite file on the clinic's machine: opening it (OpenLocalRecord's work), its
// copies (Backup, CheckBackup, RestoreBackup), each file written whole or not at all.
namespace records {

// Opens the record at `path` as OpenLocalRecord says; new passphrases are derived at `cost`
// (Vault::kDerivationCost but in tests).
std::unique_ptr<Record> OpenSqliteRecord(const std::string& path, DerivationCost cost);

BackupCheck CheckSqliteBackup(const std::string& backupPath);
std::string RestoreSqliteBackup(const std::string& backupPath, const std::string& recordPath);

// Who stores and reads the local record: the desktop's user name.
std::string DesktopUserName();

}  // namespace records
