// The automatic daily copies in a real folder: one a day, the last 30 kept, and nothing else of
// the folder ever touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/records/AutomaticBackup.h"
#include "support/PrivateSettings.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AutomaticBackupTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString InFolder(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  // The copy as the record would write it: a file holding the day it was made on.
  bool RunOn(const QDate& day) {
    ++calls_;
    return app::AutomaticBackup(folder_.path()).RunFor(day, [&day](const std::string& path) {
      QFile file(QString::fromStdString(path));
      if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write");
      file.write(day.toString(Qt::ISODate).toUtf8());
    });
  }

  QTemporaryDir folder_;
  int calls_ = 0;
};

TEST_F(AutomaticBackupTest, ThirtyOneDaysKeepTheLastThirtyAndTouchNothingElse) {
  // What else a clinic's folder may hold: the record itself, the user's own copies, names that
  // come near the pattern, a folder and a link named by it (the link's file lies outside).
  const QStringList others = {
      QStringLiteral("prontuario.db"),
      QStringLiteral("prontuario-2026-11-30.db"),
      QStringLiteral("prontuario-automatica-2026-11-30.db.bak"),
      QStringLiteral("prontuario-automatica-2026-13-01.db"),
      QStringLiteral("Prontuario-Automatica-2026-11-29.db"),
      QStringLiteral("prontuario-automatica-2026-11-3.db"),
      QStringLiteral("notas.txt"),
  };
  for (const QString& name : others)
    WriteFile(InFolder(name), name.toUtf8());
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("prontuario-automatica-2026-11-01.db")));
  QTemporaryDir outside;
  const QString linked = QDir(outside.path()).filePath(QStringLiteral("prontuario.db"));
  WriteFile(linked, "o prontuário de outra pasta");
  fs::create_symlink(linked.toStdString(),
                     InFolder(QStringLiteral("prontuario-automatica-2026-11-02.db")).toStdString());

  // 31 days from the middle of December into January, the program opened twice on each.
  const QDate first(2026, 12, 15);
  for (int i = 0; i < 31; ++i) {
    const QDate day = first.addDays(i);
    EXPECT_TRUE(RunOn(day)) << day.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(RunOn(day)) << "a second copy on the same day";
  }

  const app::AutomaticBackup copies(folder_.path());
  const QStringList kept = copies.Copies();
  ASSERT_EQ(kept.size(), app::AutomaticBackup::kKept);
  EXPECT_EQ(kept.first(), QStringLiteral("prontuario-automatica-2027-01-14.db"));
  EXPECT_EQ(kept.last(), QStringLiteral("prontuario-automatica-2026-12-16.db"));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("prontuario-automatica-2026-12-15.db"))));
  EXPECT_EQ(copies.Newest(), InFolder(QStringLiteral("prontuario-automatica-2027-01-14.db")));
  EXPECT_EQ(Contents(copies.Newest()), QByteArray("2027-01-14"));

  for (const QString& name : others)
    EXPECT_EQ(Contents(InFolder(name)), name.toUtf8()) << name.toStdString();
  EXPECT_TRUE(fs::is_directory(
      InFolder(QStringLiteral("prontuario-automatica-2026-11-01.db")).toStdString()));
  EXPECT_TRUE(fs::is_symlink(
      InFolder(QStringLiteral("prontuario-automatica-2026-11-02.db")).toStdString()));
  EXPECT_EQ(Contents(linked), QByteArray("o prontuário de outra pasta"));
}

TEST_F(AutomaticBackupTest, AFailedCopyRemovesNothing) {
  for (int i = 0; i < app::AutomaticBackup::kKept; ++i)
    ASSERT_TRUE(RunOn(QDate(2026, 1, 1).addDays(i)));
  const QStringList before = app::AutomaticBackup(folder_.path()).Copies();
  EXPECT_THROW(app::AutomaticBackup(folder_.path())
                   .RunFor(QDate(2026, 3, 1),
                           [](const std::string&) { throw std::runtime_error("disco cheio"); }),
               std::runtime_error);
  EXPECT_EQ(app::AutomaticBackup(folder_.path()).Copies(), before);
}

TEST(AutomaticBackupNames, OnlyThePatternsOwnNamesAreCopies) {
  const QDate day(2027, 1, 2);
  EXPECT_EQ(app::AutomaticBackup::FileNameFor(day),
            QStringLiteral("prontuario-automatica-2027-01-02.db"));
  EXPECT_EQ(app::AutomaticBackup::DayOf(app::AutomaticBackup::FileNameFor(day)), day);
  for (const char* name :
       {"prontuario-automatica-2027-02-30.db", "prontuario-automatica-2027-1-02.db",
        "prontuario-automatica-2027-01-02.db~", "xprontuario-automatica-2027-01-02.db",
        "prontuario-automatica-2027-01-02.DB", "prontuario.db", ""})
    EXPECT_FALSE(app::AutomaticBackup::DayOf(QString::fromUtf8(name))) << name;
}

TEST(AutomaticBackupFolder, OffUntilChosenAndKeptInTheProgramsSettings) {
  const PrivateSettingsFolders settings;
  ASSERT_TRUE(settings.IsValid());
  app::SetAutomaticBackupFolder(QString());
  EXPECT_TRUE(app::AutomaticBackupFolder().isEmpty());
  QTemporaryDir folder;
  app::SetAutomaticBackupFolder(folder.path());
  EXPECT_EQ(app::AutomaticBackupFolder(), folder.path());
  const QString file = app::RecordSettingsFile();
  EXPECT_TRUE(file.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
  EXPECT_TRUE(Contents(file).contains(folder.path().toUtf8())) << file.toStdString();
  app::SetAutomaticBackupFolder(QString());
  EXPECT_TRUE(app::AutomaticBackupFolder().isEmpty());
}

}  // namespace
