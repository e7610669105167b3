// The record module's entry point (RecordModule.h).
#include <QtGlobal>

#include "records/RecordModule.h"
#include "records/SqliteFiles.h"

namespace {

std::unique_ptr<records::Record> OpenLocal(const std::string& path) {
  return records::OpenSqliteRecord(path, records::Vault::kDerivationCost);
}

}  // namespace

// C linkage keeps the symbol's name unmangled, equal to the text in kRecordEntriesName.
extern "C" Q_DECL_EXPORT const records::RecordEntries* OdontoriscoRecordEntries() {
  // The last entry, openServerRecord, is null: records::OpenServerRecord tests for that and throws
  // ServerAway.
  static const records::RecordEntries entries = {
      &OpenLocal,
      &records::CheckSqliteBackup,
      &records::RestoreSqliteBackup,
      nullptr,
  };
  return &entries;
}
