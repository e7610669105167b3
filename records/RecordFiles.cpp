// The doors to the record (RecordFiles.h): into the implementation linked into this program where
// it is (the tests), else into the module, loaded once on first use.
#include "records/RecordFiles.h"

#include <QStandardPaths>
#include <QString>

#include "platform/ProgramModules.h"
#include "records/RecordModule.h"

// Defined only where the record's implementation is linked in.
extern "C" [[gnu::weak]] const records::RecordEntries* OdontoriscoRecordEntries();

namespace records {
namespace {

const RecordEntries& Entries() {
  static const RecordEntries* const entries = platform::ModuleEntries(
      &OdontoriscoRecordEntries, QStringLiteral("odontorisco_records"), kRecordEntriesName);
  if (entries == nullptr)
    throw RecordError(RecordError::Kind::CannotWrite,
                      "O prontuário do Odontorisco não está instalado por inteiro (falta o "
                      "módulo do prontuário). Instale o programa de novo.");
  return *entries;
}

}  // namespace

std::string LocalRecordPath() {
  return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
          QStringLiteral("/prontuario.db"))
      .toStdString();
}

std::unique_ptr<Record> OpenLocalRecord(const std::string& path) {
  return Entries().openLocalRecord(path);
}

BackupCheck CheckBackup(const std::string& backupPath) {
  return Entries().checkBackup(backupPath);
}

std::string RestoreBackup(const std::string& backupPath, const std::string& recordPath) {
  return Entries().restoreBackup(backupPath, recordPath);
}

std::unique_ptr<Record> OpenServerRecord(const ServerSettings& server, std::string_view password) {
  if (Entries().openServerRecord == nullptr)
    throw RecordError(RecordError::Kind::ServerAway,
                      "Esta instalação do Odontorisco não tem o acesso ao servidor.");
  return Entries().openServerRecord(server, password);
}

}  // namespace records
