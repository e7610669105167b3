#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "records/Record.h"
#include "records/RecordFiles.h"

// The record's implementation (Qt SQL, SQLite and libsodium) stays out of the program's start-up:
// the program loads it as the module odontorisco_records when it first opens the record
// (RecordFiles.cpp). The tests and benchmarks link its objects (records_store) instead.
namespace records {

// What the module does, one function a door (see RecordFiles.h).
struct RecordEntries {
  std::unique_ptr<Record> (*openLocalRecord)(const std::string& path);
  BackupCheck (*checkBackup)(const std::string& backupPath);
  std::string (*restoreBackup)(const std::string& backupPath, const std::string& recordPath);
  // Nothing where the module was built without the server's opening.
  std::unique_ptr<Record> (*openServerRecord)(const ServerSettings& server,
                                              std::string_view password);
};

// The module's entry point, by its name: it returns the table above.
inline constexpr const char* kRecordEntriesName = "OdontoriscoRecordEntries";

}  // namespace records

extern "C" const records::RecordEntries* OdontoriscoRecordEntries();
