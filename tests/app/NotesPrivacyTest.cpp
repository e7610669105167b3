// Nothing of the notes leaves the program: a scripted session run as a child process with its
// own HOME and temporary directory, afterwards searched for the patient's name and comment.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include "NotesTestSupport.h"
#include "app/NotesCommand.h"
#include "report/Tsmcode.h"

namespace {

const char* const kTokenVariable = "ODONTORISCO_PRIVACY_TOKEN";

// The distinctive texts of one session, made from a token the parent draws at random, so that
// they appear in no file before the session (not even in this test's own binary).
QString PatientName(const QString& token) {
  return QStringLiteral("Zé ") + token.left(12);
}
QString Comment(const QString& token) {
  return QStringLiteral("dor aguda ") + token.mid(12);
}

// Whether the file holds the text in UTF-8 or UTF-16.
bool FileHolds(const QString& path, const QString& text) {
  QFile file(path);
  if (file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray content = file.readAll();
  const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return content.contains(text.toUtf8()) || content.contains(utf16);
}

// Files under the folder, changed since the given moment, that hold any of the texts.
QStringList FilesHolding(const QString& folder, const QDateTime& since, const QStringList& texts) {
  QStringList found;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QFileInfo(path).lastModified() < since)
      continue;
    for (const QString& text : texts)
      if (FileHolds(path, text))
        found.append(path);
  }
  return found;
}

}  // namespace

// The session itself; run only as the child of the test below.
TEST_F(NotesDialogTest, DISABLED_PrivacySession) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  TPatientIdent dialog;
  PatientNotes notes;
  QLabel name, ident, date, examiner;
  const SummaryLabels labels{&name, &ident, &date, &examiner};
  Answer(
      [&](TPatientIdent& d) {
        TypeText(d.Edit1(), PatientName(token));
        TypeText(d.Edit4(), QStringLiteral("Examinador"));
        TypeText(d.SMemo1(), Comment(token));
        QTest::keyClick(d.SMemo1(), Qt::Key_Return);
        TypeText(d.SMemo1(), Comment(token));
      },
      Close::Ok);
  NotesCommand(dialog, notes, labels);
  // Compared without printing: a failure message must not carry the texts either.
  EXPECT_TRUE(notes.name == PatientName(token));
  EXPECT_TRUE(name.text() == PatientName(token));
  EXPECT_TRUE(notes.lines == QStringList({Comment(token), Comment(token)}));

  Answer([&](TPatientIdent& d) { TypeText(d.Edit2(), token); }, Close::Cancel);
  NotesCommand(dialog, notes, labels);

  std::array<QLineEdit, 10> fields;
  QLineEdit groupText;
  NewPatientTargets targets{};
  for (std::size_t i = 0; i < fields.size(); ++i)
    targets.scoreFields[i] = &fields[i];
  targets.setGroupText = [&](const QString& text) { groupText.setText(text); };
  targets.summary = labels;
  NewPatientCommand(notes, dialog, targets);
  EXPECT_TRUE(notes.name.isEmpty() && notes.lines.isEmpty());
}

TEST(NotesPrivacy, ASessionWritesNothingOfItsNotesToFilesOrOutput) {
  QTemporaryDir home;
  QTemporaryDir temp;
  ASSERT_TRUE(home.isValid() && temp.isValid());
  const QString token = QUuid::createUuid().toString(QUuid::Id128);
  const QDateTime start = QDateTime::currentDateTime().addSecs(-2);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kTokenVariable), token);
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("TMPDIR"), temp.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const char* variable :
       {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
    environment.remove(QString::fromLatin1(variable));
  QProcess session;
  session.setProcessEnvironment(environment);
  session.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=NotesDialogTest.DISABLED_PrivacySession")});
  ASSERT_TRUE(session.waitForFinished(60000));
  const QString output = QString::fromUtf8(session.readAllStandardOutput()) +
                         QString::fromUtf8(session.readAllStandardError());
  ASSERT_EQ(session.exitCode(), 0) << output.toStdString();
  ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test")));

  const QStringList texts{token.left(12), token.mid(12)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the notes";
  const QStringList folders{home.path(), temp.path(), QDir::tempPath(), QDir::homePath()};
  for (const QString& folder : folders)
    EXPECT_EQ(FilesHolding(folder, start, texts), QStringList()) << folder.toStdString();
}
