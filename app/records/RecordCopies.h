#pragma once

#include <functional>
#include <string>

#include "records/Record.h"

class QWidget;

// The copies of the record: the patient's copy ("Exportar": one PDF of every visit and the trend,
// and a JSON file beside it), the copy of the whole record ("Cópia de segurança...") and its
// restore ("Restaurar..."), the automatic daily copies, and the offer of the last copy when the
// record cannot be opened. Every file is written whole or not at all; each copy is logged.
namespace app {

class RecordAccess;

// "Exportar": asks through the save dialog where to save the patient's PDF (every visit's report
// at its latest version, in the order of their days, then the page "Evolução" when the patient
// has two visits or more, all in colour); the JSON of the patient and every version of every
// visit (records/ExportJson.h) takes the same name with ".json". Both are written, or neither and
// files of those names stay as they were; a failure (disk full, a folder that refuses files) is
// a stop message. Logged as LogAction::Export of the patient. The record must be unlocked.
void ExportPatient(QWidget* parent, records::Record& record, records::PatientKey patient);

// "Cópia de segurança...": asks for the file (proposing "prontuario-<yyyy-mm-dd>.db" in the home
// folder), writes a consistent copy of the whole record there (record.Backup: ciphertext only),
// and logs it. A failure (disk full, read-only folder) is a stop message; nothing is lost.
void BackupRecord(QWidget* parent, records::Record& record);

// "Restaurar...": asks for a backup, checks it (records::CheckBackup: a clear message and nothing
// touched when it cannot be used), asks to confirm, saying that the current record is kept aside
// and where, then closes the record, replaces its file (records::RestoreBackup), opens it again
// (asking for the passphrase of the restored record) and logs the restore.
void RestoreRecord(QWidget* parent, RecordAccess& access);

// What a restore needs of whoever holds the record: its file, how to close it (locked, the file
// released) and how to open it again (unlocked; nullptr when the user gave up). RestoreRecord
// passes RecordAccess's; tests pass their own.
struct RecordReopening {
  std::string recordPath;
  std::function<void()> close;
  std::function<records::Record*(QWidget* parent)> reopen;
};
// The restore itself, as RestoreRecord describes it; the backup is looked for first in the
// automatic copies' folder. True when the record was replaced. A restore that failed leaves the
// record as it was, closed: its next use opens it again.
bool RestoreRecordFrom(QWidget* parent, const RecordReopening& reopening);

// --- Automatic copies (AutomaticBackup.h) ---

// "Cópias automáticas...": asks for the folder (through the Dialogs seam), or whether to turn
// the copies off when they are on.
void ChooseAutomaticBackupFolder(QWidget* parent);

// Called each time the record is unlocked: the first time in a day, with a folder chosen, writes
// the day's automatic copy into it and logs it. A failure is a stop message; the record goes on
// working.
void MakeDailyCopy(QWidget* parent, records::Record& record);

// --- Faults on opening ---

// The record at `recordPath` could not be opened (RecordError::Corrupt or NewerVersion): says why
// and that the file was not touched, and offers the last backup (the automatic folder's newest,
// or one the user chooses). True when a backup was checked and restored in its place (the
// damaged file kept aside): the caller opens the record again and, once it is unlocked, notes
// LogAction::Restore. False for any other error, or when the user declined.
bool OfferLastBackup(QWidget* parent, const records::RecordError& error,
                     const std::string& recordPath);

}  // namespace app
