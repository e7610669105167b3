#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDate>
#include <QString>
#include <QStringList>

// The automatic daily copies of the record, into a folder the user chose (Qt Core only; the
// commands that use them are in RecordCopies.h).
namespace app {

// The file of the record's settings, prontuario.ini in QStandardPaths::AppConfigLocation, named
// outright: the toolkit's default settings paths lead nowhere (platform/Dialogs.h). It holds the
// user's choices for the record, nothing of a patient.
QString RecordSettingsFile();

// The folder the automatic copies go to, as the user chose it (in the record's settings); empty
// while they are off, as they are until a folder is chosen.
QString AutomaticBackupFolder();
void SetAutomaticBackupFolder(const QString& folder);  // empty turns them off

// The automatic copies in one folder: at most one a day, named by the program's own pattern
// ("prontuario-automatica-<yyyy-mm-dd>.db"), the last kKept kept. Only regular files named by
// that pattern are ever removed, and only in that folder: they are copies, not the record.
class AutomaticBackup {
 public:
  static constexpr int kKept = 30;

  explicit AutomaticBackup(QString folder);

  static QString FileNameFor(const QDate& day);
  // The day of an automatic copy's file name; none for any other name.
  static std::optional<QDate> DayOf(const QString& fileName);

  // The automatic copies in the folder, newest first (their file names).
  QStringList Copies() const;
  // The path of the newest automatic copy; empty when there is none.
  QString Newest() const;

  // Writes the day's copy through `backup` (given the copy's path) when the folder has none of
  // that day yet, then removes the oldest automatic copies beyond kKept. True when a copy was
  // written. What `backup` throws goes to the caller, and then nothing is removed.
  bool RunFor(const QDate& today, const std::function<void(const std::string& path)>& backup);

 private:
  QString folder_;
};

}  // namespace app
