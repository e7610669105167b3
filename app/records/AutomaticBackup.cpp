/*
 * Keeps one dated copy of the record per day in a folder named by a setting. The date lives in the
 * file name alone: FileNameFor writes it, DayOf reads it back, and Copies, Newest and the pruning
 * in RunFor all rest on that round trip. RunFor asks for a copy only when today's file is missing,
 * then lists the folder again and deletes from the old end of the list.
 */
#include "app/records/AutomaticBackup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace app {

QString RecordSettingsFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("prontuario.ini"));
}

namespace {

// The setting that names the automatic copies' folder.
constexpr const char* kAutomaticFolderKey = "prontuario/pastaDasCopiasAutomaticas";

}  // namespace

QString AutomaticBackupFolder() {
  return QSettings(RecordSettingsFile(), QSettings::IniFormat)
      .value(QLatin1String(kAutomaticFolderKey))
      .toString();
}

void SetAutomaticBackupFolder(const QString& folder) {
  QSettings settings(RecordSettingsFile(), QSettings::IniFormat);
  // A relative folder is stored as an absolute path, since it would otherwise resolve against
  // whatever directory a later run starts in.
  if (folder.isEmpty())
    settings.remove(QLatin1String(kAutomaticFolderKey));
  else
    settings.setValue(QLatin1String(kAutomaticFolderKey), QFileInfo(folder).absoluteFilePath());
  settings.sync();
}

AutomaticBackup::AutomaticBackup(QString folder) : folder_(std::move(folder)) {}

QString AutomaticBackup::FileNameFor(const QDate& day) {
  return QStringLiteral("prontuario-automatica-%1.db")
      .arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

std::optional<QDate> AutomaticBackup::DayOf(const QString& fileName) {
  static const QRegularExpression pattern(
      QStringLiteral("^prontuario-automatica-(\\d{4})-(\\d{2})-(\\d{2})\\.db$"));
  const QRegularExpressionMatch match = pattern.match(fileName);
  if (!match.hasMatch())
    return std::nullopt;
  const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  // The pattern checks only digits: 2024-02-30 matches it but is no calendar day, so the name is
  // not taken for a copy.
  if (!day.isValid())
    return std::nullopt;
  return day;
}

QStringList AutomaticBackup::Copies() const {
  std::vector<std::pair<QDate, QString>> copies;
  const QDir folder(folder_);
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (const std::optional<QDate> day = DayOf(name))
      copies.emplace_back(*day, name);
  }
  std::sort(copies.begin(), copies.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList names;
  for (const auto& copy : copies)
    names << copy.second;
  return names;
}

QString AutomaticBackup::Newest() const {
  const QStringList copies = Copies();
  return copies.isEmpty() ? QString() : QDir(folder_).filePath(copies.first());
}

bool AutomaticBackup::RunFor(const QDate& today,
                             const std::function<void(const std::string& path)>& backup) {
  QDir folder(folder_);
  const QString path = folder.filePath(FileNameFor(today));
  if (QFileInfo::exists(path))
    return false;
  backup(QFile::encodeName(path).toStdString());
  // Listed after the copy is written, so today's counts among the kept. With 31 copies, newest
  // first, the loop starts at index 30 and removes just the oldest.
  const QStringList copies = Copies();
  for (qsizetype i = kKept; i < copies.size(); ++i)
    folder.remove(copies[i]);
  return true;
}

}  // namespace app
