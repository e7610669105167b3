// The print command driven without the main window: a RecordingPrinter per command, the print
// dialog answered through the modal seam, the advice memo as a plain list.
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLatin1Char>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QStringList>

#include "PrintCommandFixture.h"
#include "app/commands/PrintCommand.h"
#include "app/dialogs/Printval.h"
#include "common/Rounding.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/PrinterService.h"
#include "support/TestHooks.h"

namespace {

using platform::PrinterError;
using platform::RecordingPrinter;

// What one print command did: the printer's ops and the cursor at each document's start.
struct PrintLog {
  QStringList ops;
  std::vector<Qt::CursorShape> cursorAtBegin;
  int printersOpened = 0;
  std::vector<platform::PrinterChoice> opened;  // what each printer was opened for
};

class LoggedPrinter : public RecordingPrinter {
 public:
  explicit LoggedPrinter(PrintLog& log) : RecordingPrinter(6000, 8610), log_(log) {}
  ~LoggedPrinter() override { log_.ops = Ops(); }
  void BeginDoc() override {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    log_.cursorAtBegin.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    RecordingPrinter::BeginDoc();
  }
  PrintLog& log_;
};

struct Memo {
  std::vector<std::string> lines;
};

class PrintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_.SetCountryChoice(RiskModel::kStandardSample);
    store_.SetGroupChoice(RiskModel::kStandardSample);
    print_test::EnterScores({"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, store_,
                            assessment_);
    notes_.patient.name = "Paciente Exemplo";
    notes_.examiner = "Examinador Exemplo";
    for (int i = 1; i <= 30; ++i)
      notes_.comments.push_back(QStringLiteral("Comentário %1").arg(i).toStdString());
    platform::SetMessageHandler([this](const QString& text) { messages_.append(text); });
  }

  // Runs the command; answer plays the user in the open dialog.
  PrintLog Run(std::function<int(TPrintDlg&)> answer,
               std::function<void(LoggedPrinter&)> rig = {}) {
    PrintLog log;
    platform::SetModalHandler([&](QDialog& dialog) {
      ++dialogOpenings_;
      adviceWhenDialogOpened_ = memo_.lines;
      return answer(static_cast<TPrintDlg&>(dialog));
    });
    app::RunPrintCommand(print_test::RequestFor(assessment_, notes_, memo_.lines), dialog_,
                         {[this] {
                            ++listings_;
                            return installed_;
                          },
                          [&](const platform::PrinterChoice& choice) {
                            ++log.printersOpened;
                            log.opened.push_back(choice);
                            auto printer = std::make_unique<LoggedPrinter>(log);
                            if (rig)
                              rig(*printer);
                            return std::unique_ptr<platform::PrinterService>(std::move(printer));
                          }},
                         nullptr);
    return log;
  }

  static int Ok(TPrintDlg&) { return QDialog::Accepted; }

  TestHooksGuard hooks_;
  RiskModel::FactorStore store_;
  RiskModel::Assessment assessment_;
  RiskModel::VisitNotes notes_;
  TPrintDlg dialog_;
  Memo memo_;
  QStringList messages_;
  int dialogOpenings_ = 0;
  std::vector<std::string> adviceWhenDialogOpened_;
  // The printers the command lists, and how often it asked for them.
  platform::InstalledPrinters installed_{{"Recepção", "Consultório 2"}, "Recepção"};
  int listings_ = 0;
};

// Splits the ops into documents (begindoc .. enddoc).
std::vector<QStringList> Documents(const QStringList& ops) {
  std::vector<QStringList> documents;
  for (const QString& op : ops) {
    if (op == QStringLiteral("begindoc"))
      documents.emplace_back();
    if (!documents.empty())
      documents.back().append(op);
  }
  return documents;
}

TEST_F(PrintCommandTest, BothDocumentsPrintAsTwoJobsReportFirstUnderTheHourglass) {
  const PrintLog log = Run(Ok);

  ASSERT_FALSE(adviceWhenDialogOpened_.empty());  // composed before the dialog opened
  const std::vector<QStringList> documents = Documents(log.ops);
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(documents[0][2], QStringLiteral("text 2500 100 Odontorisco"));
  EXPECT_TRUE(documents[0].contains(QStringLiteral("newpage")));  // 30 comment lines
  EXPECT_TRUE(documents[0].contains(QStringLiteral("text 5732 1824 2")));
  EXPECT_EQ(documents[0].last(), QStringLiteral("enddoc"));
  EXPECT_TRUE(documents[1].contains(
      QStringLiteral("text 928 65 Interpretação preliminar e medidas propostas")));
  EXPECT_TRUE(documents[1].contains(QStringLiteral("text 4695 54 Paciente Exemplo")));
  // The interpretation prints the composed advice, one row per line, on one page: after the rows'
  // face its rows, then the page line in its face and the end.
  const qsizetype first = documents[1].indexOf(QStringLiteral("font Times New Roman;12;regular"));
  ASSERT_GE(first, 0);
  EXPECT_EQ(documents[1].size() - first - 4, static_cast<qsizetype>(memo_.lines.size()));
  EXPECT_TRUE(documents[1][documents[1].size() - 2].endsWith(QStringLiteral(" Página 1 de 1")));
  EXPECT_EQ(documents[1][first + 1],
            QStringLiteral("text 870 560 ") + QString::fromStdString(memo_.lines[0]));

  EXPECT_EQ(log.cursorAtBegin, std::vector<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(PrintCommandTest, ReportCarriesTheModelsRoundedPercentages) {
  const PrintLog log = Run(Ok);
  const QString chance = QString::fromStdString(RoundedPercentText(store_.ChancePercent()));
  const QStringList report = Documents(log.ops).at(0);
  const qsizetype at = report.indexOf(QStringLiteral("font times new roman;12;bold"));
  ASSERT_GE(at, 0);
  EXPECT_TRUE(report[at + 1].endsWith(QLatin1Char(' ') + chance + QStringLiteral(" %")));
}

TEST_F(PrintCommandTest, ChoicesStayForTheNextCommandAndOnlyTheChosenDocumentPrints) {
  PrintLog log = Run([](TPrintDlg& dialog) {
    dialog.CheckBox1()->setChecked(false);
    dialog.RadioButton2()->setChecked(true);
    return QDialog::Accepted;
  });
  std::vector<QStringList> documents = Documents(log.ops);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_FALSE(documents[0].contains(QStringLiteral("text 2500 100 Odontorisco")));

  bool reportChosen = true;
  report::PrintColourMode mode = report::PrintColourMode::BlackAndWhite;
  log = Run([&](TPrintDlg& dialog) {
    reportChosen = dialog.Chosen(app::DocumentId::Report);
    mode = dialog.ColourMode();
    dialog.CheckBox1()->setChecked(true);
    dialog.CheckBox2()->setChecked(false);
    return QDialog::Accepted;
  });
  EXPECT_FALSE(reportChosen);
  EXPECT_EQ(mode, report::PrintColourMode::Colour);
  documents = Documents(log.ops);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_TRUE(documents[0].contains(QStringLiteral("brush solid #64a932")));  // colour swatch
}

TEST_F(PrintCommandTest, CancelOrNothingChosenPrintsNothingButComposesTheAdvice) {
  const std::vector<std::function<int(TPrintDlg&)>> answers = {
      [](TPrintDlg&) { return int(QDialog::Rejected); },
      [](TPrintDlg& dialog) {
        dialog.CheckBox1()->setChecked(false);
        dialog.CheckBox2()->setChecked(false);
        return int(QDialog::Accepted);
      },
  };
  for (const auto& answer : answers) {
    memo_.lines.clear();
    const PrintLog log = Run(answer);
    EXPECT_TRUE(log.ops.isEmpty());
    EXPECT_FALSE(memo_.lines.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages_.isEmpty());
  }
}

// The dialog lists the printers when the command runs, the default first and marked; the printer
// and copies chosen are the ones opened, and stay chosen for the next command.
TEST_F(PrintCommandTest, PrintsOnThePrinterAndCopiesChosenAndKeepsThem) {
  QStringList listed;
  PrintLog log = Run([&](TPrintDlg& dialog) {
    for (int i = 0; i < dialog.ComboBox1()->count(); ++i)
      listed << dialog.ComboBox1()->itemText(i);
    EXPECT_TRUE(dialog.ComboBox1()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Label2()->isVisibleTo(&dialog));
    dialog.ComboBox1()->setCurrentIndex(1);
    dialog.SpinEdit1()->setValue(3);
    return QDialog::Accepted;
  });
  EXPECT_EQ(listings_, 1);
  EXPECT_EQ(listed, QStringList({"Recepção (padrão)", "Consultório 2"}));
  ASSERT_EQ(log.opened.size(), 1u);  // one printer, on which both documents print
  EXPECT_TRUE(log.opened[0] == (platform::PrinterChoice{"Consultório 2", 3}));
  EXPECT_EQ(Documents(log.ops).size(), 2u);

  // Asked again at the next command, which lists a new printer first: the choice stays.
  installed_ = {{"Nova", "Recepção", "Consultório 2"}, "Nova"};
  log = Run(Ok);
  EXPECT_EQ(listings_, 2);
  EXPECT_EQ(dialog_.ComboBox1()->count(), 3);
  ASSERT_EQ(log.opened.size(), 1u);
  EXPECT_TRUE(log.opened[0] == (platform::PrinterChoice{"Consultório 2", 3}));

  // A chosen printer no longer listed gives way to the first.
  installed_ = {{"Nova", "Recepção"}, "Nova"};
  log = Run(Ok);
  ASSERT_EQ(log.opened.size(), 1u);
  EXPECT_TRUE(log.opened[0] == (platform::PrinterChoice{"Nova", 3}));
  EXPECT_TRUE(messages_.isEmpty());
}

// Without a printer the dialog says so and OK opens the default printer, which fails with the
// printer layer's own message; nothing is printed and nothing is lost.
TEST_F(PrintCommandTest, NoPrinterSaysSoInTheDialogAndOkGivesTheMessageAndLosesNothing) {
  dialog_.RadioButton2()->setChecked(true);
  const RiskModel::VisitNotes before = notes_;
  installed_ = {};
  bool saidSo = false;
  const PrintLog log = Run(
      [&](TPrintDlg& dialog) {
        saidSo =
            dialog.Label2()->isVisibleTo(&dialog) &&
            dialog.Label2()->text() == QString::fromUtf8("Nenhuma impressora está instalada.") &&
            !dialog.ComboBox1()->isVisibleTo(&dialog) && !dialog.SpinEdit1()->isEnabled();
        return QDialog::Accepted;
      },
      [](LoggedPrinter& printer) { printer.FailAt(RecordingPrinter::Step::PageSize); });
  EXPECT_EQ(dialogOpenings_, 1);
  EXPECT_TRUE(saidSo);
  ASSERT_EQ(log.opened.size(), 1u);
  EXPECT_TRUE(log.opened[0].printer.isEmpty()) << "the default printer, which there is not";
  EXPECT_TRUE(log.ops.isEmpty());
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Não foi possível imprimir.")));
  EXPECT_EQ(notes_.comments, before.comments);
  EXPECT_EQ(notes_.patient.name, before.patient.name);
  EXPECT_TRUE(dialog_.RadioButton2()->isChecked());
  EXPECT_TRUE(dialog_.CheckBox1()->isChecked());
  EXPECT_EQ(store_.StoredScore(1), "2");
}

TEST_F(PrintCommandTest, PrinterFailingInTheReportEndsItAndSkipsTheInterpretation) {
  const PrintLog log =
      Run(Ok, [](LoggedPrinter& printer) { printer.FailAt(RecordingPrinter::Step::NewPage); });
  const std::vector<QStringList> documents = Documents(log.ops);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].last(), QStringLiteral("enddoc"));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("falhou")));
  EXPECT_FALSE(messages_[0].contains(QStringLiteral("relatório foi impresso")));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintCommandTest, PrinterFailingInTheInterpretationSaysTheReportWasPrinted) {
  for (const RecordingPrinter::Step step :
       {RecordingPrinter::Step::BeginDoc, RecordingPrinter::Step::EndDoc}) {
    messages_.clear();
    const PrintLog log = Run(Ok, [step](LoggedPrinter& printer) { printer.FailAt(step, 2); });
    const std::vector<QStringList> documents = Documents(log.ops);
    ASSERT_FALSE(documents.empty());
    EXPECT_EQ(documents[0].last(), QStringLiteral("enddoc"));  // the report went out whole
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith(
        QStringLiteral("O relatório foi impresso, mas a interpretação não.")))
        << messages_[0].toStdString();
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("falhou")));  // the printer's own cause
    EXPECT_TRUE(
        messages_[0].contains(QStringLiteral("Só a interpretação precisa ser impressa de novo")));
  }
}

TEST(PercentTextTest, RoundsHalvesToEven) {
  const std::vector<std::pair<double, const char*>> cases = {
      {44.5, "44"}, {45.5, "46"}, {7.49, "7"}, {99.5, "100"}, {-0.4, "0"}, {-1.5, "-2"}};
  for (const auto& [percent, text] : cases)
    EXPECT_EQ(QString::fromStdString(RoundedPercentText(percent)), text) << percent;
}

}  // namespace
