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

#include <QFileDialog>
#include <QPrinter>

#include "NotesTestSupport.h"
#include "PrintCommandFixture.h"
#include "app/commands/NotesCommand.h"
#include "app/commands/PrintSteps.h"
#include "app/commands/SavePdfCommand.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "platform/FileNames.h"
#include "platform/PrintPreview.h"
#include "platform/QPrinterService.h"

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
// The PDF's folder and file name of the save-as-PDF session, inside its HOME.
QString ChosenFolderName(const QString& token) {
  return QStringLiteral("Pasta ") + token.mid(4, 10);
}
QString ChosenFileName(const QString& token) {
  return QStringLiteral("Ficha ") + token.mid(14, 10) + QStringLiteral(".pdf");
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

  platform::SetQuestionHandler([](const QString&) { return true; });  // discard the edit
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

// Runs one of the sessions above as a child process with its own HOME and temporary folder and
// the token; returns its output after checking that it passed.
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
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=") + session});
  EXPECT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAllStandardOutput()) +
                         QString::fromUtf8(child.readAllStandardError());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  return output;
}

TEST(NotesPrivacy, ASessionWritesNothingOfItsNotesToFilesOrOutput) {
  QTemporaryDir home;
  QTemporaryDir temp;
  ASSERT_TRUE(home.isValid() && temp.isValid());
  const QString token = QUuid::createUuid().toString(QUuid::Id128);
  const QDateTime start = QDateTime::currentDateTime().addSecs(-2);
  const QString output = RunSession(QStringLiteral("NotesDialogTest.DISABLED_PrivacySession"),
                                    token, home.path(), temp.path());

  const QStringList texts{token.left(12), token.mid(12)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the notes";
  const QStringList folders{home.path(), temp.path(), QDir::tempPath(), QDir::homePath()};
  for (const QString& folder : folders)
    EXPECT_EQ(FilesHolding(folder, start, texts), QStringList()) << folder.toStdString();
}

// Saves a patient's documents as a PDF through the real save dialog, typing the chosen folder and
// file name into it; run only as the child of the test below.
TEST(PdfPrivacy, DISABLED_SaveSession) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  platform::InstallFontSubstitutions();
  const QString folder = QDir::home().filePath(ChosenFolderName(token));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString chosen = folder + QLatin1Char('/') + ChosenFileName(token);

  RiskModel::Reset();
  RiskModel::SetCountryChoice(RiskModel::kStandardSample);
  RiskModel::SetGroupChoice(RiskModel::kStandardSample);
  RiskModel::Assessment assessment;
  print_test::EnterScores({"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, assessment);
  PatientNotes notes;
  notes.name = PatientName(token);
  notes.lines = QStringList{Comment(token)};
  TPrintDlg printDialog;
  bool saveDialogShown = false;
  platform::SetModalHandler([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr)
      return int(QDialog::Accepted);  // the print dialog, both documents
    saveDialogShown = true;
    dialog.show();
    QApplication::processEvents();
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr)
      return int(QDialog::Rejected);
    name->clear();
    TypeText(name, chosen);
    QTest::keyClick(name, Qt::Key_Return);
    return dialog.result();
  });
  std::vector<std::string> advice;
  QString lastFolder;
  app::RunSavePdfCommand(print_test::RequestFor(assessment, notes, advice), printDialog, lastFolder,
                         nullptr);
  platform::SetModalHandler({});
  EXPECT_TRUE(saveDialogShown);
  // Compared without printing: a failure message must not carry the texts either.
  EXPECT_TRUE(QFileInfo(chosen).size() > 1000);
  EXPECT_TRUE(lastFolder == folder);
}

// The toolkit's file dialog as it comes, without the program's precautions; run only as the
// child of the test below.
TEST(PdfPrivacy, DISABLED_BareFileDialogSession) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  const QString folder = QDir::home().filePath(ChosenFolderName(token));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(folder);
  dialog.selectFile(QStringLiteral("outro.pdf"));
  dialog.show();
  QApplication::processEvents();
  QMetaObject::invokeMethod(&dialog, "accept");  // as its Save button does
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(PdfPrivacy, SavingAsPdfLeavesNothingOfThePatientOutsideTheChosenFile) {
  QTemporaryDir home;
  QTemporaryDir temp;
  ASSERT_TRUE(home.isValid() && temp.isValid());
  const QString token = QUuid::createUuid().toString(QUuid::Id128);
  const QDateTime start = QDateTime::currentDateTime().addSecs(-2);
  const QString output = RunSession(QStringLiteral("PdfPrivacy.DISABLED_SaveSession"), token,
                                    home.path(), temp.path());

  const QString chosenFolder = QDir(home.path()).filePath(ChosenFolderName(token));
  EXPECT_EQ(QDir(chosenFolder).entryList(QDir::Files | QDir::Hidden),
            QStringList({ChosenFileName(token)}));
  // The name, the comment, the folder's and the file's names.
  const QStringList texts{token.left(12), token.mid(12), token.mid(4, 10), token.mid(14, 10)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the patient";
  const QStringList folders{home.path(), temp.path(), QDir::tempPath(), QDir::homePath()};
  for (const QString& folder : folders) {
    EXPECT_EQ(FilesHolding(folder, start, texts, chosenFolder), QStringList())
        << folder.toStdString();
  }
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral(".config/QtProject.conf"))));
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral(".local/share/recently-used.xbel"))));

  // What the check guards against: the toolkit's dialog left as it comes keeps the folder in the
  // user's configuration.
  RunSession(QStringLiteral("PdfPrivacy.DISABLED_BareFileDialogSession"), token, home.path(),
             temp.path());
  EXPECT_EQ(FilesHolding(home.path(), start, {token.mid(4, 10)}, chosenFolder),
            QStringList({home.filePath(QStringLiteral(".config/QtProject.conf"))}));
}

// Prints a patient's documents from the preview window to a file, as its print dialog's PDF
// output leaves the window's printer; run only as the child of the test below.
TEST(PdfPrivacy, DISABLED_PreviewPrintToFileSession) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  const QString folder = QDir::home().filePath(ChosenFolderName(token));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString chosen = folder + QLatin1Char('/') + ChosenFileName(token);

  RiskModel::Reset();
  RiskModel::SetCountryChoice(RiskModel::kStandardSample);
  RiskModel::SetGroupChoice(RiskModel::kStandardSample);
  RiskModel::Assessment assessment;
  print_test::EnterScores({"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, assessment);
  PatientNotes notes;
  notes.name = PatientName(token);
  notes.lines = QStringList{Comment(token)};
  std::vector<std::string> advice;
  app::DocumentRequest request = print_test::RequestFor(assessment, notes, advice);
  request.chosen.report = true;
  request.chosen.interpretation = true;

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(chosen);
  const auto service = platform::PreviewRequestService(printer, platform::PdfTitle(notes.name));
  const app::FinishedDocuments finished = app::DrawChosenDocuments(
      request, report::PageScaleFor(service->PageWidth(), service->PageHeight()), *service);
  service->Finish();
  EXPECT_TRUE(finished.report);
  EXPECT_TRUE(QFileInfo(chosen).size() > 1000);
}

TEST(PdfPrivacy, PrintingToAFileFromThePreviewLeavesNothingOfThePatientOutsideTheFile) {
  QTemporaryDir home;
  QTemporaryDir temp;
  ASSERT_TRUE(home.isValid() && temp.isValid());
  const QString token = QUuid::createUuid().toString(QUuid::Id128);
  const QDateTime start = QDateTime::currentDateTime().addSecs(-2);
  const QString output = RunSession(QStringLiteral("PdfPrivacy.DISABLED_PreviewPrintToFileSession"),
                                    token, home.path(), temp.path());

  const QString chosenFolder = QDir(home.path()).filePath(ChosenFolderName(token));
  EXPECT_EQ(QDir(chosenFolder).entryList(QDir::Files | QDir::Hidden),
            QStringList({ChosenFileName(token)}));
  const QStringList texts{token.left(12), token.mid(12), token.mid(4, 10), token.mid(14, 10)};
  for (const QString& text : texts)
    EXPECT_FALSE(output.contains(text)) << "the session's output holds a text of the patient";
  const QStringList folders{home.path(), temp.path(), QDir::tempPath(), QDir::homePath()};
  for (const QString& folder : folders) {
    EXPECT_EQ(FilesHolding(folder, start, texts, chosenFolder), QStringList())
        << folder.toStdString();
  }
}
