// Nothing of the notes leaves the program but a file the user chose to save and the patient's
// record, sealed, once the user stores: a scripted session run as a child process with its own
// HOME and temporary directory, afterwards searched for the patient's name and comment.
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLatin1Char>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include "PrivacyTexts.h"
#include "records/Record.h"
#include "records/SqliteFiles.h"
#include "records/Vault.h"

using namespace privacy_test;

namespace {

// Whether the file holds the text in UTF-8 or UTF-16.
bool FileHolds(const QString& path, const QString& text) {
  QFile file(path);
  if (file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray content = file.readAll();
  const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return content.contains(text.toUtf8()) || content.contains(utf16);
}

// Files under the folder (but not under `excluded`), changed since the given moment, whose
// contents or names hold any of the texts.
QStringList FilesHolding(const QString& folder, const QDateTime& since, const QStringList& texts,
                         const QString& excluded = QString()) {
  QStringList found;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!excluded.isEmpty() && path.startsWith(excluded + QLatin1Char('/')))
      continue;
    if (QFileInfo(path).lastModified() < since)
      continue;
    for (const QString& text : texts)
      if (path.mid(folder.size()).contains(text) || FileHolds(path, text))
        found.append(path);
  }
  return found;
}

}  // namespace

// Runs one of the sessions of privacy_sessions (PrivacySessions.cpp) as a child process with its
// own HOME and temporary folder and the token; returns its output after checking that it passed.
QString RunSession(const QString& session, const QString& token, const QString& home,
                   const QString& temp) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kTokenVariable), token);
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("TMPDIR"), temp);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const char* variable :
       {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
    environment.remove(QString::fromLatin1(variable));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QStringLiteral(ODONTORISCO_PRIVACY_SESSIONS),
              {QStringLiteral("--gtest_filter=PrivacySession*.") + session});
  EXPECT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAllStandardOutput()) +
                         QString::fromUtf8(child.readAllStandardError());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  return output;
}

// A session's own HOME and temporary folder, the token its texts are made of, and the moment
// before it started, from which files count as its own.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid() && temp_.isValid()); }

  QString Run(const char* session) {
    return RunSession(QString::fromLatin1(session), token_, home_.path(), temp_.path());
  }
  QString ChosenFolder() const { return QDir(home_.path()).filePath(ChosenFolderName(token_)); }

  // What a session leaves of the patient: in the chosen folder the chosen file alone; in its
  // output, and in the files of the session's home, its temporary folder and the usual ones
  // outside the chosen folder, none of the patient's texts (the name, the comment, the folder's
  // and the file's names).
  void ExpectNothingOfThePatientOutside(const QString& output) const {
    const QString chosenFolder = ChosenFolder();
    EXPECT_EQ(QDir(chosenFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList({ChosenFileName(token_)}));
    const QStringList texts{token_.left(12), token_.mid(12), token_.mid(4, 10), token_.mid(14, 10)};
    for (const QString& text : texts)
      EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the patient";
    const QStringList folders{home_.path(), temp_.path(), QDir::tempPath(), QDir::homePath()};
    for (const QString& folder : folders) {
      EXPECT_EQ(FilesHolding(folder, start_, texts, chosenFolder), QStringList())
          << folder.toStdString();
    }
  }

  // The toolkit's file dialog kept no folder in the user's configuration, and the desktop's
  // list of recent files got none.
  void ExpectNoDialogHistory() const {
    EXPECT_FALSE(QFile::exists(home_.filePath(QStringLiteral(".config/QtProject.conf"))));
    EXPECT_FALSE(QFile::exists(home_.filePath(QStringLiteral(".local/share/recently-used.xbel"))));
  }

  QTemporaryDir home_;
  QTemporaryDir temp_;
  const QString token_ = QUuid::createUuid().toString(QUuid::Id128);
  const QDateTime start_ = QDateTime::currentDateTime().addSecs(-2);
};
using NotesPrivacy = SessionTest;
using PdfPrivacy = SessionTest;

TEST_F(NotesPrivacy, ASessionWritesNothingOfItsNotesToFilesOrOutput) {
  const QString output = Run("Notes");

  const QStringList texts{token_.left(12), token_.mid(12)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the notes";
  const QStringList folders{home_.path(), temp_.path(), QDir::tempPath(), QDir::homePath()};
  for (const QString& folder : folders)
    EXPECT_EQ(FilesHolding(folder, start_, texts), QStringList()) << folder.toStdString();
}

TEST_F(PdfPrivacy, SavingAsPdfLeavesNothingOfThePatientOutsideTheChosenFile) {
  const QString output = Run("SavePdf");

  const QString chosenFolder = ChosenFolder();
  ExpectNothingOfThePatientOutside(output);
  ExpectNoDialogHistory();

  // What the check guards against: the toolkit's dialog left as it comes keeps the folder in the
  // user's configuration.
  Run("BareFileDialog");
  EXPECT_EQ(FilesHolding(home_.path(), start_, {token_.mid(4, 10)}, chosenFolder),
            QStringList({home_.filePath(QStringLiteral(".config/QtProject.conf"))}));
}

TEST_F(PdfPrivacy, PrintingToAFileFromThePreviewLeavesNothingOfThePatientOutsideTheFile) {
  const QString output = Run("PreviewPrintToFile");
  ExpectNothingOfThePatientOutside(output);
}

TEST_F(PdfPrivacy, OpeningASavedPdfLeavesNothingOfThePatientOutsideTheFile) {
  Run("SavePdf");
  const QString chosenFolder = ChosenFolder();
  const QFileInfo saved(QDir(chosenFolder).filePath(ChosenFileName(token_)));
  const QDateTime savedAt = saved.lastModified();
  const qint64 savedSize = saved.size();
  const QString output = Run("OpenPdf");

  // The file is read, not rewritten (nothing is put beside it either: below).
  const QFileInfo opened(saved.filePath());
  EXPECT_EQ(opened.lastModified(), savedAt);
  EXPECT_EQ(opened.size(), savedSize);
  ExpectNothingOfThePatientOutside(output);
  ExpectNoDialogHistory();
}

namespace {

// The record's database a session left under its HOME; empty when there is none.
QString RecordFileUnder(const QString& home) {
  QDirIterator it(home, {QStringLiteral("prontuario.db")}, QDir::Files | QDir::Hidden,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

// The files under the folder written since the moment.
QStringList FilesWrittenSince(const QString& folder, const QDateTime& since) {
  QStringList written;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QFileInfo(path).lastModified() >= since)
      written << path;
  }
  return written;
}

std::unique_ptr<records::Record> OpenedRecord(const QString& path) {
  std::unique_ptr<records::Record> record =
      records::OpenSqliteRecord(path.toStdString(), records::Vault::kCheapestDerivation);
  record->Unlock("cavalo azul do consultório");
  return record;
}

}  // namespace

using RecordPrivacy = SessionTest;

TEST_F(RecordPrivacy, NothingIsStoredUntilTheUserStores) {
  const QString output = Run("RecordLookedAtNotStored");
  const QStringList texts{token_.left(12), token_.mid(12)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the patient";
  for (const QString& folder : {home_.path(), temp_.path(), QDir::tempPath(), QDir::homePath()})
    EXPECT_EQ(FilesHolding(folder, start_, texts), QStringList()) << folder.toStdString();
  // The Pacientes window made the record; the patient on screen is not in it.
  const QString record = RecordFileUnder(home_.path());
  ASSERT_FALSE(record.isEmpty());
  EXPECT_EQ(OpenedRecord(record)->Patients().Size(), 0u);
}

TEST_F(RecordPrivacy, AStoredPatientIsWrittenOnlyIntoTheRecordAndSealedThere) {
  const QString output = Run("RecordStored");
  const QStringList texts{token_.left(12), token_.mid(12), token_.mid(20, 8)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the patient";
  // Not a file holds the patient's texts as they are, the record's database included.
  for (const QString& folder : {home_.path(), temp_.path(), QDir::tempPath(), QDir::homePath()})
    EXPECT_EQ(FilesHolding(folder, start_, texts), QStringList()) << folder.toStdString();
  // What the session wrote in its folders is the record (its database and SQLite's files beside
  // it) and the record's settings, which hold nothing of a patient; no recent-file list.
  for (const QString& path :
       FilesWrittenSince(home_.path(), start_) + FilesWrittenSince(temp_.path(), start_))
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("prontuario.")))
        << path.toStdString();
  ExpectNoDialogHistory();
  // There the patient is, sealed.
  const QString record = RecordFileUnder(home_.path());
  ASSERT_FALSE(record.isEmpty());
  const std::unique_ptr<records::Record> opened = OpenedRecord(record);
  ASSERT_EQ(opened->Patients().Size(), 1u);
  const records::PatientLine& line = opened->Patients().Line(0);
  EXPECT_TRUE(line.name == PatientName(token_).toStdString());
  const std::vector<records::HistoryEntry> history = opened->History(line.key);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_TRUE(history[0].latest.visit.notes.comments ==
              std::vector<std::string>{Comment(token_).toStdString()});
}
