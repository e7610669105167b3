// The print command on the real printer path: Qt's print support, libcups and a private CUPS
// scheduler whose raw queue captures each job's PDF, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLatin1Char>
#include <QList>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRgb>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

#include "PrintCommandFixture.h"
#include "app/commands/PatientPageCommand.h"
#include "app/commands/PreviewCommand.h"
#include "app/commands/PrintCommand.h"
#include "app/commands/SavePdfCommand.h"
#include "app/dialogs/PdfAssessments.h"
#include "app/dialogs/Printval.h"
#include "common/Rounding.h"
#include "model/AssessmentCode.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/PdfText.h"
#include "platform/PrinterService.h"
#include "support/TestHooks.h"
#include "support/cups_scheduler.h"
#include "support/pdf_pages.h"

namespace {

namespace fs = std::filesystem;

using pdf_pages::PageCount;

// The text of one page (from 1) of the PDF, keeping its layout.
QString PageText(const fs::path& pdf, int page) {
  return pdf_pages::PageText(pdf, page, true);
}

// A PDF begins with the five characters %PDF-. A file that cannot be opened or is shorter than
// that gives false.
bool IsPdf(const fs::path& file) {
  QFile f(QString::fromStdString(file.string()));
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

class PrintCupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
    ASSERT_TRUE(cups.Running()) << cups.StartLog();
    print_test::EnterExamplePatient({"2", "1", "3", "2", "1", "2", "0", " ", " ", " "}, store_,
                                    assessment_, notes_);
    for (int i = 1; i <= 81; ++i)
      notes_.comments.push_back(QStringLiteral("Comentário número %1").arg(i).toStdString());
    platform::SetMessageHandler([this](const QString& text) { messages_.append(text); });
  }

  app::DocumentRequest Request() { return print_test::RequestFor(assessment_, notes_, advice_); }

  void Print(std::function<int(TPrintDlg&)> answer) {
    platform::SetModalHandler([&](QDialog& dialog) {
      ++dialogOpenings_;
      return answer(static_cast<TPrintDlg&>(dialog));
    });
    app::RunPrintCommand(Request(), dialog_, platform::Printers{}, nullptr);
  }

  // Saves the documents chosen in the dialog as they stand as the PDF `path`.
  void SavePdf(const QString& path) {
    // Accepting without touching the dialog leaves its boxes and buttons as the last Print left
    // them, so the file gets the same documents and colours. The second handler gives the file
    // name in the user's place.
    platform::SetModalHandler([](QDialog&) { return int(QDialog::Accepted); });
    platform::SetSaveFileHandler([path](const QString&, const QString&) { return path; });
    QString lastFolder;
    app::RunSavePdfCommand(Request(), dialog_, lastFolder, nullptr);
  }

  // Runs the preview command with the documents chosen as they stand; `inPreview` plays the user
  // in the open preview window, which is then closed. Returns the page count it showed.
  int Preview(const std::function<void(QPrintPreviewWidget&)>& inPreview) {
    // Stays -1 if the preview never opens, which no expected page count equals.
    int pages = -1;
    platform::SetModalHandler([&](QDialog& dialog) {
      // The command opens the print dialog first and the preview after it, both through this one
      // handler, so they are told apart by object name. The returns are cast to int because a
      // lambda without a stated return type must return one type throughout.
      if (dialog.objectName() != QStringLiteral("PrintPreview"))
        return int(QDialog::Accepted);  // the print dialog
      // The handler takes the place of the dialog's own event loop, so it has to show the window
      // and run the pending events itself before the widget has pages to count.
      dialog.show();
      QApplication::processEvents();
      auto* widget = dialog.findChild<QPrintPreviewWidget*>();
      if (widget == nullptr) {
        ADD_FAILURE() << "no preview widget";
        return int(QDialog::Rejected);
      }
      // Read before inPreview runs, so nothing done there can change the number.
      pages = widget->pageCount();
      inPreview(*widget);
      dialog.reject();
      return dialog.result();
    });
    app::RunPreviewCommand(Request(), dialog_, nullptr);
    return pages;
  }

  static int Ok(TPrintDlg&) { return QDialog::Accepted; }

  TestHooksGuard hooks_;
  RiskModel::FactorStore store_;
  RiskModel::Assessment assessment_;
  RiskModel::VisitNotes notes_;
  TPrintDlg dialog_;
  std::vector<std::string> advice_;
  QStringList messages_;
  int dialogOpenings_ = 0;
};

// The other tests print to the default printer. This one fails if that is a printer other than the
// private queue.
TEST_F(PrintCupsTest, QtSeesThePrivateDefaultPrinter) {
  EXPECT_EQ(QPrinterInfo::defaultPrinter().printerName(),
            QString::fromLatin1(PrivateCupsScheduler::kQueue));
}

TEST_F(PrintCupsTest, BothDocumentsArriveAsTwoJobsReportFirst) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs().size();
  Print(Ok);
  ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  // The scheduler takes the jobs in a process of its own, so they are waited for. The list holds
  // the earlier jobs too, so this command's are at before and before + 1, and the size is checked
  // before they are indexed.
  const std::vector<fs::path> jobs = cups.WaitForJobs(before + 2);
  ASSERT_EQ(jobs.size(), before + 2);
  const fs::path& report = jobs[before];
  const fs::path& interpretation = jobs[before + 1];
  ASSERT_TRUE(IsPdf(report));
  ASSERT_TRUE(IsPdf(interpretation));

  // 81 comment lines: 25 on the first page, 55 on the second, the last on a third.
  EXPECT_EQ(PageCount(report), 3);
  const QString first = PageText(report, 1);
  for (const char* expected : {"Odontorisco",
                               "Possibilidade real",
                               "de evitar novas",
                               "cavidades",
                               "Dieta",
                               "Bactéria",
                               "Suscetibilidade",
                               "Circunstâncias",
                               "País/Área:",
                               "Amostra padrão",
                               "Grupo:",
                               "Alto risco",
                               "Experiência",
                               "Avaliação clínica",
                               "Nome:",
                               "Paciente Exemplo",
                               "Nº. de Ident:",
                               "0042",
                               "Examinador Exemplo",
                               "Comentários",
                               "Comentário número 1",
                               "Comentário número 25"}) {
    EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_FALSE(first.contains(QStringLiteral("Comentário número 26")));
  const QString second = PageText(report, 2);
  EXPECT_TRUE(second.contains(QStringLiteral("Comentários (cont.)")));
  EXPECT_TRUE(second.contains(QStringLiteral("Comentário número 26")));
  EXPECT_TRUE(second.contains(QStringLiteral("Comentário número 80")));
  EXPECT_TRUE(PageText(report, 3).contains(QStringLiteral("Comentário número 81")));

  EXPECT_EQ(PageCount(interpretation), 1);
  const QString advice = PageText(interpretation, 1);
  EXPECT_TRUE(advice.contains(QStringLiteral("Interpretação preliminar e medidas propostas")));
  EXPECT_TRUE(advice.contains(QStringLiteral("Paciente Exemplo")));
  EXPECT_TRUE(advice.contains(QStringLiteral("22/12/2026")));
  ASSERT_FALSE(advice_.empty());
  // The first words of the composed advice are on the page.
  const QString opening = QString::fromStdString(advice_.front()).simplified().left(30);
  // Both sides are simplified, which turns each run of blanks and line ends into one blank; the
  // kept layout would otherwise part the words.
  EXPECT_TRUE(advice.simplified().contains(opening)) << opening.toStdString();
}

// Pixels of a rendering of page 1 at 30 dpi whose colour is near (r, g, b), and pixels that are
// not grey at all.
struct Tally {
  int near = 0;
  int coloured = 0;
};

// Renders page 1 beside the PDF and counts its pixels: job.pdf gives job-look.png, as -singlefile
// leaves out the page number. An image that does not load has no pixels and leaves both counts at
// 0.
Tally CountColour(const fs::path& pdf, QRgb colour) {
  const fs::path stem = pdf.parent_path() / (pdf.stem().string() + "-look");
  pdf_pages::RunTool(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                      QStringLiteral("-singlefile"), QStringLiteral("-png"),
                      QString::fromStdString(pdf.string()), QString::fromStdString(stem.string())});
  const QImage image(QString::fromStdString(stem.string() + ".png"));
  Tally tally;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // The three channel differences are summed and must stay below 12. Against (100, 169, 50),
      // the pixel (103, 165, 52) is 3 + 4 + 2 = 9 away and counts; (108, 173, 50) is 12 away and
      // does not.
      if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
              std::abs(qBlue(p) - qBlue(colour)) <
          12)
        ++tally.near;
      // Independent of the colour asked for: the spread between the strongest and the weakest
      // channel. Grey has 0, (100, 169, 50) has 169 - 50 = 119. Up to 40 counts as grey, so faint
      // tints do not add to the tally.
      if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40)
        ++tally.coloured;
    }
  }
  return tally;
}

TEST_F(PrintCupsTest, ColourModeReachesThePaper) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  std::size_t before = cups.Jobs().size();
  Print([](TPrintDlg& dialog) {
    // With the interpretation off, the command makes one job. The box stays off in the second
    // Print, which changes only the colour mode.
    dialog.CheckBox2()->setChecked(false);
    dialog.RadioButton2()->setChecked(true);
    return int(QDialog::Accepted);
  });
  std::vector<fs::path> jobs = cups.WaitForJobs(before + 1);
  ASSERT_EQ(jobs.size(), before + 1);
  const Tally colour = CountColour(jobs.back(), qRgb(100, 169, 50));  // the chance sector
  // At 30 dpi a square inch has 900 pixels, so 200 is a little over a fifth of a square inch:
  // enough to show a filled area rather than a stray line.
  EXPECT_GT(colour.near, 200);
  EXPECT_GT(CountColour(jobs.back(), qRgb(255, 255, 0)).near, 20);  // circumstances

  before = jobs.size();
  Print([](TPrintDlg& dialog) {
    dialog.RadioButton1()->setChecked(true);
    return int(QDialog::Accepted);
  });
  jobs = cups.WaitForJobs(before + 1);
  ASSERT_EQ(jobs.size(), before + 1);
  EXPECT_EQ(CountColour(jobs.back(), qRgb(100, 169, 50)).coloured, 0);  // black and white only
}

TEST_F(PrintCupsTest, ThePatientPageIsOneJobOfOnePageInColour) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs().size();
  // Targets: the diet contents and the plaque down to 0.
  app::DocumentRequest request = Request();
  RiskModel::Scenario targets = assessment_.Inputs();
  targets = RiskModel::WithScore(targets, RiskFactor::DietContents, 0);
  targets = RiskModel::WithScore(targets, RiskFactor::PlaqueAmount, 0);
  request.targets = targets;
  const report::PatientPage page = app::PatientPageFor(request);
  ASSERT_EQ(page.measures.size(), 2);
  const QString todayChance = page.today.percentText[IndexOf(Sector::Chance)];
  const QString goalChance = page.goal.percentText[IndexOf(Sector::Chance)];
  EXPECT_EQ(todayChance.toStdString(), RoundedPercentText(store_.ChancePercent()));
  ASSERT_GT(goalChance.toInt(), todayChance.toInt());
  app::RunPrintPatientPage(request, platform::OpenPrinter, nullptr);
  EXPECT_TRUE(messages_.isEmpty());
  const std::vector<fs::path> jobs = cups.WaitForJobs(before + 1);
  ASSERT_EQ(jobs.size(), before + 1);
  ASSERT_TRUE(IsPdf(jobs.back()));
  EXPECT_EQ(PageCount(jobs.back()), 1);
  const QString text = PageText(jobs.back(), 1).simplified();
  for (const QString& expected :
       {QStringLiteral("Orientações para o paciente"), QStringLiteral("Paciente Exemplo"),
        QStringLiteral("Sua chance de evitar novas cáries: %1 % hoje, %2 % com as metas")
            .arg(todayChance, goalChance),
        page.measures.front().simplified().left(30), QStringLiteral("Próxima consulta")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  EXPECT_GT(CountColour(jobs.back(), qRgb(100, 169, 50)).near, 200);  // the chance sectors
}

TEST_F(PrintCupsTest, CancelOrNothingChosenSubmitsNoJob) {
  Print([](TPrintDlg&) { return int(QDialog::Rejected); });
  Print([](TPrintDlg& dialog) {
    dialog.CheckBox1()->setChecked(false);
    dialog.CheckBox2()->setChecked(false);
    return int(QDialog::Accepted);
  });
  // The dialog did open both times, so it was the answers that stopped the printing, not a missing
  // printer.
  EXPECT_EQ(dialogOpenings_, 2);
  // A marker job submitted now is the first the queue has seen in this run.
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs().size();
  const fs::path marker = cups.PrintMarker();
  EXPECT_EQ(cups.Jobs().size(), before + 1);
  EXPECT_FALSE(marker.empty());
  EXPECT_TRUE(messages_.isEmpty());
}

// The dialog lists both queues, the default first although the scheduler lists it second; the
// second chosen with two copies gets both documents, each one job of its pages once that the
// scheduler hands the device with a count of two copies, and the default queue gets nothing.
TEST_F(PrintCupsTest, TheSecondQueueChosenWithTwoCopiesGetsTheJobsAndTheFirstNothing) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::string second = PrivateCupsScheduler::kSecondQueue;
  const std::size_t firstBefore = cups.Jobs().size();
  const std::size_t before = cups.Jobs(second).size();
  QStringList listed;
  Print([&](TPrintDlg& dialog) {
    for (int i = 0; i < dialog.ComboBox1()->count(); ++i)
      listed << dialog.ComboBox1()->itemData(i).toString();
    dialog.ComboBox1()->setCurrentIndex(1);
    dialog.SpinEdit1()->setValue(2);
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(),
            std::string(PrivateCupsScheduler::kQueue) + ' ' + second);
  const std::vector<fs::path> jobs = cups.WaitForJobs(before + 2, second);
  ASSERT_EQ(jobs.size(), before + 2);
  for (std::size_t i = before; i < jobs.size(); ++i) {
    SCOPED_TRACE(jobs[i].filename().string());
    EXPECT_TRUE(IsPdf(jobs[i]));
    EXPECT_EQ(PrivateCupsScheduler::JobAttribute(jobs[i], "printer"), second);
    EXPECT_EQ(PrivateCupsScheduler::JobAttribute(jobs[i], "copies"), "2");
  }
  // 81 comment lines: the report's three pages and the interpretation's one, each once.
  EXPECT_EQ(PageCount(jobs[before]), 3);
  EXPECT_TRUE(PageText(jobs[before], 1).contains(QStringLiteral("Paciente Exemplo")));
  EXPECT_EQ(PageCount(jobs[before + 1]), 1);
  EXPECT_TRUE(PageText(jobs[before + 1], 1)
                  .contains(QStringLiteral("Interpretação preliminar e medidas propostas")));
  // The default queue's next job is a marker submitted now.
  EXPECT_FALSE(cups.PrintMarker().empty());
  EXPECT_EQ(cups.Jobs().size(), firstBefore + 1);
  EXPECT_EQ(PrivateCupsScheduler::JobAttribute(cups.Jobs().back(), "copies"), "1");

  // The next command offers the same queue and copies.
  Print([&](TPrintDlg& dialog) {
    EXPECT_EQ(dialog.ComboBox1()->currentData().toString(), QString::fromStdString(second));
    EXPECT_EQ(dialog.SpinEdit1()->value(), 2);
    return int(QDialog::Rejected);
  });
}

// With no printer installed the dialog says so, and OK prints nothing but gives the message.
TEST_F(PrintCupsTest, NoPrinterSaysSoInTheDialogAndOkGivesTheMessageAndLosesNothing) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  ASSERT_TRUE(cups.RemoveQueue()) << cups.StartLog();
  dialog_.CheckBox2()->setChecked(false);
  const RiskModel::VisitNotes before = notes_;
  bool saidSo = false;
  Print([&](TPrintDlg& dialog) {
    saidSo = dialog.Label2()->isVisibleTo(&dialog) && !dialog.ComboBox1()->isVisibleTo(&dialog);
    return int(QDialog::Accepted);
  });
  const bool added = cups.AddQueue();

  EXPECT_EQ(dialogOpenings_, 1);
  EXPECT_TRUE(saidSo);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("Nenhuma impressora padrão")))
      << messages_[0].toStdString();
  EXPECT_EQ(notes_.comments, before.comments);
  EXPECT_EQ(notes_.patient.name, before.patient.name);
  EXPECT_FALSE(dialog_.CheckBox2()->isChecked());
  EXPECT_TRUE(dialog_.CheckBox1()->isChecked());
  EXPECT_EQ(store_.StoredScore(3), "3");
  ASSERT_TRUE(added);
  // With the printers back, the same command lists them and prints.
  messages_.clear();
  const std::size_t jobs = cups.Jobs().size();
  Print([&](TPrintDlg& dialog) {
    saidSo = dialog.Label2()->isVisibleTo(&dialog);
    EXPECT_EQ(dialog.ComboBox1()->count(), 2);
    return int(QDialog::Accepted);
  });
  EXPECT_FALSE(saidSo);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(cups.WaitForJobs(jobs + 1).size(), jobs + 1);
}

// A printer removed while the dialog lists it is named in the message; nothing is printed.
TEST_F(PrintCupsTest, APrinterGoneWhileChosenIsNamedInTheMessage) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const std::size_t before = cups.Jobs(PrivateCupsScheduler::kSecondQueue).size();
  bool removed = false;
  Print([&](TPrintDlg& dialog) {
    dialog.ComboBox1()->setCurrentIndex(1);
    removed = cups.RemoveQueue();
    return int(QDialog::Accepted);
  });
  const bool added = cups.AddQueue();
  ASSERT_TRUE(removed && added) << cups.StartLog();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(
      messages_[0].contains(QString::fromUtf8("A impressora \u201c%1\u201d não está mais "
                                              "instalada")
                                .arg(QString::fromLatin1(PrivateCupsScheduler::kSecondQueue))))
      << messages_[0].toStdString();
  cups.PrintMarker(PrivateCupsScheduler::kSecondQueue);  // nothing of the command comes before it
  EXPECT_EQ(cups.Jobs(PrivateCupsScheduler::kSecondQueue).size(), before + 1);
}

TEST_F(PrintCupsTest, PrintFileThatCannotBeWrittenNamesTheFolderNotThePrinter) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  // The print system makes its file in TMPDIR; this one does not exist.
  const QString missing = temporary.path() + QStringLiteral("/pasta-inexistente");
  const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray saved = qgetenv("TMPDIR");
  qputenv("TMPDIR", missing.toLocal8Bit());
  const std::size_t before = cups.Jobs().size();
  Print(Ok);
  if (wasSet)
    qputenv("TMPDIR", saved);
  else
    qunsetenv("TMPDIR");

  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("arquivo de impressão")))
      << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains(missing)) << messages_[0].toStdString();
  EXPECT_FALSE(messages_[0].contains(QString::fromLatin1(PrivateCupsScheduler::kQueue)))
      << messages_[0].toStdString();
  cups.PrintMarker();  // nothing of the failed command arrives before it
  EXPECT_EQ(cups.Jobs().size(), before + 1);
  EXPECT_TRUE(dialog_.CheckBox1()->isChecked());
  EXPECT_EQ(notes_.patient.name, "Paciente Exemplo");
}

TEST_F(PrintCupsTest, QueueRefusingTheJobGivesTheMessageAndSkipsTheInterpretation) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  ASSERT_TRUE(cups.RejectJobs()) << cups.StartLog();
  const std::size_t before = cups.Jobs().size();
  Print(Ok);
  // Accepting again comes before the checks because the queue is shared and a failed ASSERT ends
  // the test. The marker further down needs it too: a queue that refuses jobs would not take it.
  const bool accepted = cups.AcceptJobs();

  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("não pôde concluir a impressão")))
      << messages_[0].toStdString();
  ASSERT_TRUE(accepted);
  cups.PrintMarker();  // nothing of the refused command arrives before it
  EXPECT_EQ(cups.Jobs().size(), before + 1);
  EXPECT_TRUE(dialog_.CheckBox1()->isChecked());
  EXPECT_TRUE(dialog_.CheckBox2()->isChecked());
}

// The pages of the PDFs one after the other, rendered at 50 dpi.
std::vector<QImage> PagesOf(const std::vector<fs::path>& pdfs) {
  // Numbered straight through the PDFs, so two jobs and one file holding both documents can be
  // compared page by page: with the example patient the report's pages come at 0 to 2 and the
  // interpretation's at 3.
  std::vector<QImage> pages;
  for (const fs::path& pdf : pdfs) {
    const std::vector<QImage> some =
        pdf_pages::RenderPages(pdf, 50, QString::fromStdString(pdf.stem().string()) + "-page");
    pages.insert(pages.end(), some.begin(), some.end());
  }
  return pages;
}

// Same page count, and page for page at most one pixel in 500 visibly different.
void ExpectSamePages(const std::vector<QImage>& actual, const std::vector<QImage>& printed) {
  // Ends this function if the counts differ, so printed[i] stays in range below; the calling test
  // goes on.
  ASSERT_EQ(actual.size(), printed.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].size(), printed[i].size()) << "page " << i + 1;
    // 0.002 is one in 500. An A4 page at 50 dpi has about 413 by 585 pixels, 241,605 in all, so up
    // to 483 of them may differ.
    EXPECT_LT(pdf_pages::DifferingShare(actual[i], printed[i], 48), 0.002) << "page " << i + 1;
  }
}

TEST_F(PrintCupsTest, SavedPdfPagesAreThePrintedPages) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const bool colour : {true, false}) {
    SCOPED_TRACE(colour ? "colour" : "black and white");
    (colour ? dialog_.RadioButton2() : dialog_.RadioButton1())->setChecked(true);
    const std::size_t before = cups.Jobs().size();
    Print(Ok);
    const std::vector<fs::path> jobs = cups.WaitForJobs(before + 2);
    ASSERT_EQ(jobs.size(), before + 2);
    const QString saved = folder.path() + (colour ? "/cor.pdf" : "/pb.pdf");
    SavePdf(saved);
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();

    // Two jobs on one side and one file on the other: printing makes a job per document, saving
    // puts both into one PDF, in the same order.
    const std::vector<QImage> printed = PagesOf({jobs[before], jobs[before + 1]});
    ASSERT_EQ(printed.size(), 4u);  // 81 comment lines: three report pages, one of advice
    ExpectSamePages(PagesOf({saved.toStdString()}), printed);
  }
}

// The code on the paper gives the printed assessment back, as opening a printed report's PDF
// does; with an earlier assessment, printed on a comparison page of its own, it is still the
// current one. The printed job has none of the metadata a saved PDF has: the patient comes off
// the page, whole.
TEST_F(PrintCupsTest, TheCodeReadFromThePrintedReportGivesTheAssessmentBack) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  // Dated as the window dates it: the notes' date.
  assessment_.date = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12},
                                                 std::chrono::day{22}};
  RiskModel::Assessment earlier = assessment_;
  earlier.scores[0] = "0";
  earlier.date = std::chrono::year_month_day{std::chrono::year{2025}, std::chrono::month{6},
                                             std::chrono::day{1}};
  notes_.examiner = "Dra. Fernanda Araújo Lima - CRO-SP 123456";
  for (const bool withEarlier : {false, true}) {
    SCOPED_TRACE(withEarlier ? "with a comparison page" : "alone");
    const std::size_t before = cups.Jobs().size();
    platform::SetModalHandler([](QDialog&) { return int(QDialog::Accepted); });
    app::DocumentRequest request = Request();
    if (withEarlier)
      request.previous = earlier;
    app::RunPrintCommand(request, dialog_, platform::Printers{}, nullptr);
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    // The report, the interpretation and, with an earlier assessment, the comparison.
    const std::size_t printed = withEarlier ? 3 : 2;
    const std::vector<fs::path> jobs = cups.WaitForJobs(before + printed);
    ASSERT_EQ(jobs.size(), before + printed);

    platform::PdfScanProgress progress;
    const platform::PdfScan read = platform::ScanPdf(
        {QString::fromStdString(jobs[before].string()), PdfPatientLabels(),
         [](const QString& text) {
           QStringList codes;
           for (const std::string& code : RiskModel::FindAssessmentCodes(text.toStdString()))
             codes << QString::fromStdString(code);
           return codes;
         }},
        progress);
    ASSERT_EQ(read.status, platform::PdfTextStatus::Read);
    // One code: the comparison page prints none of the earlier assessment's.
    ASSERT_EQ(read.codes.size(), 1U);
    const std::string code = read.codes[0].code.toStdString();
    const RiskModel::DecodeResult decoded = RiskModel::DecodeAssessment(code);
    ASSERT_EQ(decoded.status, RiskModel::CodeStatus::Valid) << code;
    EXPECT_TRUE(decoded.assessment == assessment_) << code;
    EXPECT_EQ(read.codes[0].values, QStringList({QString::fromStdString(notes_.patient.name),
                                                 QString::fromStdString(notes_.patient.ident),
                                                 QString::fromStdString(notes_.examiner)}));
  }
}

TEST_F(PrintCupsTest, PreviewShowsThePagesPrintingMakesAndClosingChangesNothing) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  dialog_.RadioButton2()->setChecked(true);
  const std::size_t before = cups.Jobs().size();
  const RiskModel::VisitNotes notes = notes_;
  QImage shown;
  EXPECT_EQ(Preview([&](QPrintPreviewWidget& widget) {
              widget.setCurrentPage(4);
              QApplication::processEvents();
              shown = widget.grab().toImage();
            }),
            4);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(shown.isNull());
  cups.PrintMarker();  // nothing of the preview arrives before it
  EXPECT_EQ(cups.Jobs().size(), before + 1);
  EXPECT_EQ(notes_.comments, notes.comments);
  EXPECT_TRUE(dialog_.RadioButton2()->isChecked());
  EXPECT_TRUE(dialog_.CheckBox1()->isChecked() && dialog_.CheckBox2()->isChecked());
  EXPECT_EQ(store_.StoredScore(1), "2");

  // Only the interpretation chosen: its one page.
  dialog_.CheckBox1()->setChecked(false);
  EXPECT_EQ(Preview([](QPrintPreviewWidget&) {}), 1);
}

TEST_F(PrintCupsTest, PrintingFromThePreviewSendsItsPagesToThePrinter) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  std::size_t before = cups.Jobs().size();
  Print(Ok);
  std::vector<fs::path> jobs = cups.WaitForJobs(before + 2);
  ASSERT_EQ(jobs.size(), before + 2);
  const std::vector<QImage> printed = PagesOf({jobs[before], jobs[before + 1]});

  before = jobs.size();
  EXPECT_EQ(Preview([](QPrintPreviewWidget& widget) { widget.print(); }), 4);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  jobs = cups.WaitForJobs(before + 1);
  ASSERT_EQ(jobs.size(), before + 1);
  EXPECT_EQ(PageCount(jobs.back()), 4);  // the report and the interpretation as one job
  ExpectSamePages(PagesOf({jobs.back()}), printed);
}

// Without a default printer the preview shows the pages on A4 and says so; its print and
// page-setup buttons give the no-printer message and print nothing.
TEST_F(PrintCupsTest, PreviewWithoutADefaultPrinterShowsA4AndItsPrintButtonGivesTheMessage) {
  PrivateCupsScheduler& cups = PrivateCupsScheduler::Instance();
  ASSERT_TRUE(cups.RemoveQueue()) << cups.StartLog();
  const std::size_t jobs = cups.Jobs().size();
  QString title;
  const int pages = Preview([&](QPrintPreviewWidget& widget) {
    QWidget* window = widget.window();
    title = window->windowTitle();
    const QList<QAction*> actions = window->findChildren<QAction*>();
    // The buttons are found by their text, translated in the context Qt uses for its preview
    // dialog, so the search works in whichever language is loaded.
    for (const char* text : {"Print", "Page setup"}) {
      const auto action = std::find_if(actions.begin(), actions.end(), [text](QAction* a) {
        return a->text() == QCoreApplication::translate("QPrintPreviewDialog", text);
      });
      // Keeps the end iterator from being dereferenced. In a void lambda a failed ASSERT returns
      // only from the lambda, so the queue is still added back below.
      ASSERT_NE(action, actions.end()) << text;
      (*action)->trigger();
    }
  });
  const bool added = cups.AddQueue();
  EXPECT_GT(pages, 0) << "the preview shows the pages";
  EXPECT_TRUE(title.contains(QStringLiteral("A4"))) << title.toStdString();
  // One message for each of the two buttons; the preview itself opens without one.
  ASSERT_EQ(messages_.size(), 2);
  for (const QString& message : messages_)
    EXPECT_TRUE(message.contains(QStringLiteral("Nenhuma impressora padrão")))
        << message.toStdString();
  EXPECT_EQ(cups.Jobs().size(), jobs);
  EXPECT_TRUE(added);
}

// Every button of the preview's toolbar shows at its opening size: none hides behind "»".
TEST_F(PrintCupsTest, PreviewOpensWideEnoughForItsWholeToolbar) {
  // Starts as true so that a preview that does not open, or has no toolbar, fails the test.
  bool hidden = true;
  Preview([&](QPrintPreviewWidget& widget) {
    const QToolBar* toolbar = widget.window()->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    // Qt gives a toolbar this extra button for the actions that do not fit. No such button, or an
    // invisible one, means that all of them show.
    const auto* extension =
        toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    hidden = extension != nullptr && extension->isVisible();
  });
  EXPECT_FALSE(hidden);
}

}  // namespace
