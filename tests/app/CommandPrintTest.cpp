// The print button of the real main window on the real printer path: Qt's print support and a
// private CUPS scheduler whose queue captures every job's PDF, read back with pdfinfo and
// pdftotext.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "CommandFixture.h"
#include "advice/ComposeAdvice.h"
#include "app/controls/AdjustmentBox.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "app/documents/DocumentRequest.h"
#include "chart/PieFlytt.h"
#include "support/cups_scheduler.h"
#include "support/pdf_pages.h"

namespace {

namespace fs = std::filesystem;

using pdf_pages::PageCount;

// The text of one page (from 1), in reading order with runs of blanks as one.
QString PageText(const fs::path& pdf, int page) {
  return pdf_pages::PageText(pdf, page, false).simplified();
}

// The scores, the group box and the notes of the patient printed below.
constexpr const char* kScores = "21 2111 11";
const QString kName = QStringLiteral("Paciente Exemplo");
const QString kIdent = QStringLiteral("0042");
const QString kDate = QStringLiteral("22/12/2026");
const QString kExaminer = QStringLiteral("Examinador Exemplo");
constexpr int kCommentLines = 26;  // one more than the first page holds

// Typed key by key, hence plain ASCII.
QString CommentLine(int i) {
  return QStringLiteral("Comentario %1 do paciente").arg(i);
}

class CommandPrintTest : public CommandTest {
 protected:
  static void SetUpTestSuite() {
    CommandTest::SetUpTestSuite();
    PrivateCupsScheduler::Instance();  // before the first request of the CUPS client
  }

  void SetUp() override {
    PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
    ASSERT_TRUE(cups.Running()) << cups.StartLog();
    CommandTest::SetUp();
    if (HasFatalFailure())
      return;
    SpinAll(kScores);
    // " Alto risco" as the group, chosen with the arrow keys.
    form().ComboBox1()->setFocus();
    QTest::keyClick(form().ComboBox1(), Qt::Key_Down);
    QTest::keyClick(form().ComboBox1(), Qt::Key_Down);
    ASSERT_EQ(Store().GroupChoice(), 3);
    EnterNotes();
  }

  void EnterNotes() {
    answer = [](QDialog& dialog) {
      auto& notes = static_cast<TPatientIdent&>(dialog);
      dialog.show();
      QApplication::processEvents();
      QTest::keyClicks(notes.Edit1(), kName);
      QTest::keyClicks(notes.Edit2(), kIdent);
      QTest::keyClicks(notes.Edit3(), kDate);
      QTest::keyClicks(notes.Edit4(), kExaminer);
      for (int i = 1; i <= kCommentLines; ++i) {
        QTest::keyClicks(notes.SMemo1(), CommentLine(i));
        QTest::keyClick(notes.SMemo1(), Qt::Key_Return);
      }
      QTest::mouseClick(notes.OKBtn(), Qt::LeftButton);
      return dialog.result();
    };
    Click(8);
    ASSERT_EQ(form().Notes().comments.size(), static_cast<std::size_t>(kCommentLines));
  }

  TPrintDlg& printDlg() const { return *windows->PrintDlg; }

  // Clicks the print button; the print dialog, when it opens, gets the choices made by choose
  // and is closed with OK or Cancel.
  void Print(const std::function<void(TPrintDlg&)>& choose, bool ok) {
    answer = [&, ok](QDialog& dialog) {
      EXPECT_EQ(&dialog, &printDlg());
      dialog.show();
      QApplication::processEvents();
      choose(printDlg());
      QTest::mouseClick(ok ? printDlg().OKBtn() : printDlg().CancelBtn(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
      return dialog.result();
    };
    Click(7);
  }

  // Everything the print command must leave as it was.
  struct Snapshot {
    QStringList fields;
    QStringList stored;
    QString group, country;
    QStringList notes;
    QStringList summary;
    QStringList choices;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const {
    Snapshot s;
    s.fields = FieldTexts();
    for (int k = 1; k <= 10; ++k)
      s.stored << QString::fromStdString(Store().StoredScore(static_cast<std::uint8_t>(k)));
    s.group = form().ComboBox1()->currentText();
    s.country = form().ComboBox2()->currentText();
    const RiskModel::VisitNotes& n = form().Notes();
    s.notes =
        QStringList{QString::fromStdString(n.patient.name), QString::fromStdString(n.patient.ident),
                    QString::fromStdString(n.dateText), QString::fromStdString(n.examiner)} +
        app::CommentLines(n);
    s.summary = {form().Label33()->text(), form().Label34()->text(), form().Label35()->text(),
                 form().Label36()->text()};
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(printDlg().CheckBox1()),
                               static_cast<QAbstractButton*>(printDlg().CheckBox2()),
                               static_cast<QAbstractButton*>(printDlg().RadioButton1()),
                               static_cast<QAbstractButton*>(printDlg().RadioButton2())})
      s.choices << QString::number(b->isChecked());
    return s;
  }

  static void Keep(TPrintDlg&) {}
};

TEST_F(CommandPrintTest, BothDocumentsPrintAsTwoJobsWithTheWindowsContents) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs().size();
  Print(Keep, true);  // both documents chosen at start, black and white
  ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  const std::vector<fs::path> jobs = cups.WaitForJobs(before + 2);
  ASSERT_EQ(jobs.size(), before + 2);
  const fs::path& report = jobs[before];
  const fs::path& interpretation = jobs[before + 1];

  // The report: 25 comment lines on the first page, the 26th on the second.
  EXPECT_EQ(PageCount(report), 2);
  const QString first = PageText(report, 1);
  // The chance as the chart on the screen labels it ("69.44 69%" -> "69%").
  const QString chance = form().PieFlytt1()->ValueList().Strings(0).section(QLatin1Char(' '), 1);
  for (const QString& expected :
       {QStringLiteral("Odontorisco"), QStringLiteral("Grupo:"), QStringLiteral("Alto risco"),
        QStringLiteral("País/Área:"), QStringLiteral("Amostra padrão"),
        QStringLiteral("Avaliação clínica"), QStringLiteral("Nome:"), kName, kIdent, kDate,
        kExaminer, QStringLiteral("Comentários"), CommentLine(1), CommentLine(25),
        // The score table as the fields show it (the page line may be read before its last
        // rows), a blank field printing nothing.
        QStringLiteral("Experiência de cárie 2 Doenças relacionadas 1"),
        QStringLiteral("Dieta, frequência 2 Quantidade de placa 1 Mutans streptococci 1 "
                       "Programa de flúor 1 Secreção salivar"),
        QStringLiteral("Capacidade tampão 1 Avaliação clínica 1"),
        QStringLiteral("Página 1 de 2")}) {
    EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
  }
  EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("Secreção salivar \\d"))));
  EXPECT_TRUE(QString(first).remove(QLatin1Char(' ')).contains(chance)) << chance.toStdString();
  EXPECT_FALSE(first.contains(CommentLine(26)));
  const QString second = PageText(report, 2);
  EXPECT_TRUE(second.contains(QStringLiteral("Comentários (cont.)")));
  EXPECT_TRUE(second.contains(CommentLine(26)));

  // The interpretation: one page with the heading, the identification and the advice the
  // command composed for the current scores into the advice window.
  EXPECT_EQ(PageCount(interpretation), 1);
  const QString advice = PageText(interpretation, 1);
  for (const QString& expected : {QStringLiteral("Interpretação preliminar e medidas propostas"),
                                  kName, kIdent, kDate, kExaminer}) {
    EXPECT_TRUE(advice.contains(expected)) << expected.toStdString();
  }
  AdviceScores scores;
  for (int k = 1; k <= 10; ++k) {
    if (kScores[k - 1] != ' ')
      scores.Set(FactorNumbered(k), static_cast<std::int16_t>(kScores[k - 1] - '0'));
  }
  std::vector<std::string> composed;
  ComposeAdvice(scores, Store().ChancePercent(), composed);
  ASSERT_FALSE(composed.empty());
  QStringList composedText;
  for (const std::string& line : composed)
    composedText << QString::fromStdString(line);
  EXPECT_EQ(windows->Advice->MemoAdvice()->toPlainText(), composedText.join(QLatin1Char('\n')));
  for (const QString& line : {composedText.front(), composedText.back()}) {
    const QString words = line.simplified().left(30);
    EXPECT_TRUE(advice.contains(words)) << words.toStdString();
  }
  EXPECT_EQ(opened.count(QStringLiteral("PrintDlg")), 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
}

// With two visits of the patient stored, the print choices offer the trend, ticked; chosen alone
// it prints as a job of its own: the page "Evolução" with the patient and both visits.
TEST_F(CommandPrintTest, TheTrendOfTheStoredVisitsPrintsAsAJobOfItsOwn) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs().size();
  RiskModel::Visit first = form().Session().CurrentVisit(app::Today());
  first.assessment.date = std::chrono::year{2025} / 3 / 14;
  RiskModel::Visit second = first;
  second.assessment.date = std::chrono::year{2026} / 9 / 1;
  second.notes.examiner = "Examinadora Exemplo";
  form().Session().SetHistory({first, second});
  Print(
      [](TPrintDlg& d) {
        EXPECT_TRUE(d.CheckBox4()->isVisible());
        EXPECT_TRUE(d.CheckBox4()->isChecked());
        d.CheckBox1()->click();
        d.CheckBox2()->click();
      },
      true);
  ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  const std::vector<fs::path> jobs = cups.WaitForJobs(before + 1);
  ASSERT_EQ(jobs.size(), before + 1);
  EXPECT_EQ(PageCount(jobs[before]), 1);
  const QString page = PageText(jobs[before], 1);
  for (const QString& expected :
       {QString::fromUtf8("Evolução"), kName, kIdent, QStringLiteral("14/03/2025"),
        QStringLiteral("01/09/2026"), kExaminer, QStringLiteral("Examinadora Exemplo"),
        QStringLiteral("Página 1 de 1")})
    EXPECT_TRUE(page.contains(expected)) << expected.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("Comentários")));
}

TEST_F(CommandPrintTest, NothingChosenOrCancelPrintsNothing) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs().size();
  // With nothing ticked OK cannot be clicked: Cancel closes the dialog.
  Print(
      [](TPrintDlg& d) {
        d.CheckBox1()->click();
        d.CheckBox2()->click();
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
      },
      false);
  // The dialog keeps the cleared boxes; with both checked again, Cancel.
  Print(
      [](TPrintDlg& d) {
        EXPECT_FALSE(d.CheckBox1()->isChecked());
        EXPECT_FALSE(d.CheckBox2()->isChecked());
        d.CheckBox1()->click();
        d.CheckBox2()->click();
      },
      false);
  EXPECT_EQ(opened.count(QStringLiteral("PrintDlg")), 2);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
  // A marker job submitted now is the first the queue receives after the two commands.
  const fs::path marker = cups.PrintMarker();
  EXPECT_FALSE(marker.empty());
  EXPECT_EQ(cups.Jobs().size(), before + 1);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CommandPrintTest, NoDefaultPrinterGivesTheMessageAndChangesNothing) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  // Choices of an earlier, cancelled command: only the interpretation, in colour.
  Print(
      [](TPrintDlg& d) {
        d.CheckBox1()->click();
        d.RadioButton2()->click();
      },
      false);
  const Snapshot before = Take();
  ASSERT_EQ(before.choices, QStringList({"0", "1", "0", "1"}));

  ASSERT_TRUE(cups.RemoveQueue()) << cups.StartLog();
  // The dialog says there is no printer; its OK gives the message.
  bool saidSo = false;
  Print(
      [&saidSo](TPrintDlg& d) { saidSo = d.Label2()->isVisible() && !d.ComboBox1()->isVisible(); },
      true);
  const bool added = cups.AddQueue();

  EXPECT_TRUE(saidSo);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("Nenhuma impressora padrão")))
      << messages[0].toStdString();
  EXPECT_EQ(opened.count(QStringLiteral("PrintDlg")), 2);
  EXPECT_TRUE(Take() == before);
  EXPECT_TRUE(form().SpeedButton(7)->isEnabled());

  // With the printer back the same button prints the interpretation alone.
  ASSERT_TRUE(added) << cups.StartLog();
  messages.clear();
  const std::size_t jobs = cups.Jobs().size();
  Print(Keep, true);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  const std::vector<fs::path> printed = cups.WaitForJobs(jobs + 1);
  ASSERT_EQ(printed.size(), jobs + 1);
  EXPECT_TRUE(PageText(printed.back(), 1)
                  .contains(QStringLiteral("Interpretação preliminar e medidas propostas")));
  cups.PrintMarker();
  EXPECT_EQ(cups.Jobs().size(), jobs + 2) << "only one document was chosen";
}

TEST_F(CommandPrintTest, SaveAsPdfAndPreviewButtonsTakeTheWindowsContents) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString saved = folder.filePath(QStringLiteral("paciente.pdf"));
  platform::SetSaveFileHandler(
      [&saved](const QString&, const QString&) -> const QString& { return saved; });
  int previewPages = -1;
  answer = [&](QDialog& dialog) {
    if (dialog.objectName() != QStringLiteral("PrintPreview"))
      return int(QDialog::Accepted);  // the print dialog as it stands: both documents
    dialog.show();
    QApplication::processEvents();
    previewPages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
    dialog.reject();
    return dialog.result();
  };
  Click(9);
  Click(10);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(opened, QStringList({"PatientIdent", "PrintDlg", "PrintDlg", "PrintPreview"}));

  // 26 comment lines: the report's two pages, then the interpretation's.
  const fs::path pdf = saved.toStdString();
  EXPECT_EQ(PageCount(pdf), 3);
  EXPECT_EQ(previewPages, 3);
  const QString first = PageText(pdf, 1);
  for (const QString& expected : {kName, kExaminer, CommentLine(25),
                                  QStringLiteral("Experiência de cárie 2 Doenças relacionadas 1")})
    EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
  EXPECT_TRUE(PageText(pdf, 3).contains(QStringLiteral("Interpretação preliminar")));
  EXPECT_EQ(pdf_pages::InfoField(pdf, QStringLiteral("Title")),
            QStringLiteral("Odontorisco - ") + kName);
}

}  // namespace
