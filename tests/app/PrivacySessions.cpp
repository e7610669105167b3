// The scripted sessions of the privacy tests (NotesPrivacyTest.cpp), each run by them as a child
// process with its own HOME and temporary folder and the token in its environment:
//   privacy_sessions --gtest_filter=PrivacySession.<session>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "CommandFixture.h"
#include "NotesTestSupport.h"
#include "PrintCommandFixture.h"
#include "PrivacyTexts.h"
#include "app/commands/NotesCommand.h"
#include "app/commands/PrintSteps.h"
#include "app/commands/SavePdfCommand.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/dialogs/PdfPatient.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "app/documents/DocumentRequest.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordPatient.h"
#include "app/session/PatientSession.h"
#include "model/AssessmentCode.h"
#include "model/Patient.h"
#include "model/RiskModel.h"
#include "platform/FileNames.h"
#include "platform/PrintPreview.h"
#include "platform/QPrinterService.h"
#include "records/RecordFiles.h"
#include "records/SqliteFiles.h"
#include "records/Vault.h"

using namespace privacy_test;

using PrivacySession = NotesDialogTest;
using PrivacySessionInWindow = CommandTest;

namespace {
// The scores both saving sessions enter.
const std::array<const char*, kFactorCount> kSavedScores{"2", "1", "3", "2", "1",
                                                         "2", "0", " ", " ", "1"};
constexpr std::chrono::year_month_day kSavedDate{std::chrono::year{2026}, std::chrono::month{3},
                                                 std::chrono::day{12}};

// Shows the real file dialog and types each entry into its file name field, Return after each, as
// a user does; its result.
int TypeIntoFileDialog(QFileDialog& dialog, const QStringList& entries) {
  dialog.show();
  QApplication::processEvents();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (name == nullptr)
    return QDialog::Rejected;
  for (const QString& entry : entries) {
    name->clear();
    TypeText(name, entry);
    QTest::keyClick(name, Qt::Key_Return);
  }
  return dialog.result();
}
}  // namespace

// Enters a patient's name and comment in the notes dialog, cancels a second entry, then starts a
// new patient.
TEST_F(PrivacySession, Notes) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  TPatientIdent dialog;
  app::PatientSession session;
  const RiskModel::VisitNotes& notes = session.Notes();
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
  NotesCommand(dialog, session, labels);
  // Compared without printing: a failure message must not carry the texts either.
  EXPECT_TRUE(notes.patient.name == PatientName(token).toStdString());
  EXPECT_TRUE(name.text() == PatientName(token));
  EXPECT_TRUE(app::CommentLines(notes) == QStringList({Comment(token), Comment(token)}));

  platform::SetQuestionHandler([](const QString&) { return true; });  // discard the edit
  Answer([&](TPatientIdent& d) { TypeText(d.Edit2(), token); }, Close::Cancel);
  NotesCommand(dialog, session, labels);

  std::array<QLineEdit, 10> fields;
  QLineEdit groupText;
  NewPatientTargets targets{};
  for (std::size_t i = 0; i < fields.size(); ++i)
    targets.scoreFields[i] = &fields[i];
  targets.setGroupText = [&](const QString& text) { groupText.setText(text); };
  targets.summary = labels;
  NewPatientCommand(session, dialog, targets);
  EXPECT_TRUE(notes.patient.name.empty() && notes.comments.empty());
}

// Saves a patient's documents as a PDF through the real save dialog, typing the chosen folder and
// file name into it.
TEST_F(PrivacySession, SavePdf) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  platform::InstallFontSubstitutions();
  const QString folder = QDir::home().filePath(ChosenFolderName(token));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString chosen = folder + QLatin1Char('/') + ChosenFileName(token);

  RiskModel::FactorStore store;
  store.SetCountryChoice(RiskModel::kStandardSample);
  store.SetGroupChoice(RiskModel::kStandardSample);
  RiskModel::Assessment assessment;
  print_test::EnterScores(kSavedScores, store, assessment);
  // Dated as the window dates an assessment, so that the report prints its code.
  assessment.date = kSavedDate;
  RiskModel::VisitNotes notes;
  notes.patient.name = PatientName(token).toStdString();
  notes.comments = {Comment(token).toStdString()};
  TPrintDlg printDialog;
  bool saveDialogShown = false;
  platform::SetModalHandler([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr)
      return int(QDialog::Accepted);  // the print dialog, both documents
    saveDialogShown = true;
    return TypeIntoFileDialog(*files, {chosen});
  });
  std::vector<std::string> advice;
  QString lastFolder;
  app::RunSavePdfCommand(print_test::RequestFor(assessment, notes, advice), printDialog, lastFolder,
                         nullptr);
  EXPECT_TRUE(saveDialogShown);
  // Compared without printing: a failure message must not carry the texts either.
  EXPECT_TRUE(QFileInfo(chosen).size() > 1000);
  EXPECT_TRUE(lastFolder == folder);
}

// In the main window, opens the PDF the SavePdf session left: a code typed first, then the PDF
// chosen through the real open dialog, its folder and file name typed into it, and opened.
TEST_F(PrivacySessionInWindow, OpenPdf) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  const QString folder = QDir::home().filePath(ChosenFolderName(token));
  ASSERT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + ChosenFileName(token)));

  RiskModel::Assessment typed;
  typed.scores = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
  typed.country = 1;
  typed.group = 1;
  typed.date = kSavedDate;
  const std::optional<std::string> typedCode = RiskModel::EncodeAssessment(typed);
  ASSERT_TRUE(typedCode.has_value());

  bool fileDialogShown = false;
  answer = [&](QDialog& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      fileDialogShown = true;
      // Into the folder first, then the file in it, as a user finds it.
      return TypeIntoFileDialog(*files, {folder, ChosenFileName(token)});
    }
    // The patient read from the file, confirmed as it is.
    if (qobject_cast<TPdfPatient*>(&dialog) != nullptr)
      return int(QDialog::Accepted);
    auto* open = qobject_cast<TOpenAssessment*>(&dialog);
    if (open == nullptr)
      return int(QDialog::Rejected);
    open->show();
    QApplication::processEvents();
    TypeText(open->CodeEdit(), QString::fromStdString(*typedCode));
    QTest::mouseClick(open->ChoosePdfButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([open] { return !open->ReadingPdf(); }, 60000));
    int result = QDialog::Rejected;
    QObject::connect(open, &QDialog::finished, open, [&result](int r) { result = r; });
    QTest::mouseClick(open->OpenButton(), Qt::LeftButton);
    return result;
  };
  Click(12);
  EXPECT_TRUE(fileDialogShown);
  EXPECT_TRUE(messages.isEmpty());  // not printed: a message names the file
  // Compared without printing: a failure message must not carry the texts either.
  EXPECT_TRUE(form().Notes().patient.name == PatientName(token).toStdString());
  for (int k = 1; k <= kFactorCount; ++k)
    EXPECT_EQ(form().MaskEdit(k)->text().toStdString(),
              std::string(kSavedScores[static_cast<std::size_t>(k - 1)]))
        << k;
  ASSERT_TRUE(form().PreviousAssessment().has_value());
  EXPECT_TRUE(form().PreviousAssessment()->date == kSavedDate);
}

// The toolkit's file dialog as it comes, without the program's precautions.
TEST_F(PrivacySession, BareFileDialog) {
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

// Prints a patient's documents from the preview window to a file, as its print dialog's PDF
// output leaves the window's printer.
TEST_F(PrivacySession, PreviewPrintToFile) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  const QString folder = QDir::home().filePath(ChosenFolderName(token));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString chosen = folder + QLatin1Char('/') + ChosenFileName(token);

  RiskModel::FactorStore store;
  store.SetCountryChoice(RiskModel::kStandardSample);
  store.SetGroupChoice(RiskModel::kStandardSample);
  RiskModel::Assessment assessment;
  print_test::EnterScores({"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, store, assessment);
  RiskModel::VisitNotes notes;
  notes.patient.name = PatientName(token).toStdString();
  notes.comments = {Comment(token).toStdString()};
  std::vector<std::string> advice;
  app::DocumentRequest request = print_test::RequestFor(assessment, notes, advice);
  request.chosen.documents.Add(app::DocumentId::Report);
  request.chosen.documents.Add(app::DocumentId::Interpretation);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(chosen);
  const auto service = platform::PreviewRequestService(
      printer, platform::PdfTitle(QString::fromStdString(notes.patient.name)));
  const app::FinishedDocuments finished = app::DrawChosenDocuments(
      request, report::PageScaleFor(service->PageWidth(), service->PageHeight()), *service);
  service->Finish();
  EXPECT_TRUE(finished.Has(app::DocumentId::Report));
  EXPECT_TRUE(QFileInfo(chosen).size() > 1000);
}

namespace {

// The passphrase of the record the record's sessions make; the parent opens it with the same.
constexpr std::string_view kRecordPassphrase = "cavalo azul do consultório";

// The main window's record: the user's own (records::LocalRecordPath(), in the session's HOME),
// created or unlocked at Argon2id's least cost instead of through the passphrase's dialogs.
void UseTheLocalRecord(TForm1& form) {
  form.SetRecordOpener([] {
    std::unique_ptr<records::Record> record =
        records::OpenSqliteRecord(records::LocalRecordPath(), records::Vault::kCheapestDerivation);
    if (record->IsCreated())
      record->Unlock(kRecordPassphrase);
    else
      record->Create(kRecordPassphrase);
    return record;
  });
}

// A patient's scores and notes entered in the main window, the name and comment the token's.
void EnterThePatient(TForm1& form, const QString& token) {
  for (int k = 1; k <= kFactorCount; ++k)
    form.MaskEdit(k)->setText(QString::fromLatin1(kSavedScores[static_cast<std::size_t>(k - 1)]));
  RiskModel::VisitNotes notes;
  notes.patient = {PatientName(token).toStdString(), token.mid(20, 8).toStdString()};
  notes.dateText = "12/03/2026";
  notes.comments = {Comment(token).toStdString()};
  form.Session().SetNotes(notes);
}

// No window the desktop lists names the patient.
void ExpectNoTitleNamesThePatient(const QString& token) {
  for (const QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(window->windowTitle().contains(token.left(12)));
}

}  // namespace

// With a patient's scores and notes entered, looks through the Pacientes window and leaves it,
// then exits without storing.
TEST_F(PrivacySessionInWindow, RecordLookedAtNotStored) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  UseTheLocalRecord(form());
  EnterThePatient(form(), token);
  bool shown = false;
  answer = [&](QDialog& dialog) {
    auto* patients = qobject_cast<TPatients*>(&dialog);
    if (patients == nullptr)
      return int(QDialog::Rejected);
    shown = true;
    patients->show();
    QApplication::processEvents();
    EXPECT_TRUE(patients->windowTitle() == QStringLiteral("Pacientes"));
    ExpectNoTitleNamesThePatient(token);
    TypeText(patients->SearchEdit(), PatientName(token));
    return int(QDialog::Rejected);
  };
  Click(17);
  EXPECT_TRUE(shown);
  form().close();  // the exit question is answered Yes
}

// Stores a patient's visit with Guardar, the patient made from the notes, then exits.
TEST_F(PrivacySessionInWindow, RecordStored) {
  const QString token = qEnvironmentVariable(kTokenVariable);
  ASSERT_FALSE(token.isEmpty());
  UseTheLocalRecord(form());
  EnterThePatient(form(), token);
  answer = [&](QDialog& dialog) {
    auto* patient = qobject_cast<TRecordPatient*>(&dialog);
    if (patient == nullptr)
      return int(QDialog::Rejected);
    patient->show();
    QApplication::processEvents();
    ExpectNoTitleNamesThePatient(token);
    TypeText(patient->BirthEdit(), QStringLiteral("03/04/2019"));
    QTest::mouseClick(patient->StoreButton(), Qt::LeftButton);
    return patient->result();
  };
  Click(16);
  EXPECT_TRUE(messages.isEmpty());  // not printed: a message could name the patient
  EXPECT_FALSE(form().Session().HoldsUnsavedData());
  form().close();
}
