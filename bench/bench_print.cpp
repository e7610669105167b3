// Printing to PDF, through the program's QPrinter-backed printer service at 1200 dpi: the report
// document with 80 comment lines (two pages) beside one empty page, so the ratio shows what the
// drawing itself costs over starting and finishing a PDF; and the save-as-PDF command for both
// documents beside a plain QPainter loop writing the same texts into a QPdfWriter, the toolkit's
// floor for that file.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QLatin1Char>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "WidgetBenchmarks.h"
#include "app/PrintCommandFixture.h"
#include "app/commands/PrintSteps.h"
#include "app/commands/SavePdfCommand.h"
#include "app/dialogs/Printval.h"
#include "common/Rounding.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/QPrinterService.h"
#include "report/PrintInterpretation.h"
#include "report/PrintReport.h"
#include "support/ReportFixture.h"

namespace {

QString OutputFile() {
  static QTemporaryDir dir;
  return QDir(dir.path()).filePath(QStringLiteral("bench.pdf"));
}

void BM_ReportWith80CommentLines(benchmark::State& state) {
  QStringList comments;
  for (int i = 1; i <= 80; ++i)
    comments.append(QStringLiteral("Comentário número %1 sobre a higiene e a dieta").arg(i));
  const auto mode =
      state.range(0) ? report::PrintColourMode::Colour : report::PrintColourMode::BlackAndWhite;
  for (auto _ : state) {
    const auto printer = platform::QPrinterService::PdfFile(OutputFile(), QString());
    const report::ReportData data = report_fixture::ReportFixture(
        &comments, report::PageScaleFor(printer->PageWidth(), printer->PageHeight()));
    report::PrintReport(data, mode, *printer);
    printer->Finish();
  }
}
BENCHMARK(BM_ReportWith80CommentLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same report for a patient whose full-length identification and 73 % or 99.9 % chance
// crowd the diagram's percentages, so that they are moved apart and off the texts.
void BM_CrowdedReport(benchmark::State& state) {
  QStringList comments;
  for (int i = 1; i <= 80; ++i)
    comments.append(QStringLiteral("Comentário número %1 sobre a higiene e a dieta").arg(i));
  const std::array<double, 5> sectors = state.range(0)
                                            ? std::array<double, 5>{99.9, 0.02, 0.03, 0.02, 0.03}
                                            : std::array<double, 5>{73.4, 6.2, 8.9, 5.3, 6.2};
  for (auto _ : state) {
    const auto printer = platform::QPrinterService::PdfFile(OutputFile(), QString());
    report::ReportData data = report_fixture::ReportFixture(
        &comments, report::PageScaleFor(printer->PageWidth(), printer->PageHeight()));
    data.sector = sectors;
    for (std::size_t i = 0; i < sectors.size(); ++i)
      data.percentText[i] = QString::fromStdString(RoundedPercentText(sectors[i]));
    data.name = QStringLiteral("Paciente Exemplo de Albuquerque");
    data.ident = QStringLiteral("1234567890123456789012345678901");
    data.examiner = QStringLiteral("Examinadora Exemplo Albuquerque");
    report::PrintReport(data, report::PrintColourMode::BlackAndWhite, *printer);
    printer->Finish();
  }
}
BENCHMARK(BM_CrowdedReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EmptyPage(benchmark::State& state) {
  for (auto _ : state) {
    const auto printer = platform::QPrinterService::PdfFile(OutputFile(), QString());
    printer->BeginDoc();
    printer->EndDoc();
    printer->Finish();
  }
}
BENCHMARK(BM_EmptyPage)->Unit(benchmark::kMillisecond);

// ---- Saving both documents as PDF, and the toolkit's floor for the same texts ----

QStringList EightyComments() {
  QStringList comments;
  for (int i = 1; i <= 80; ++i)
    comments.append(QStringLiteral("Comentário número %1 sobre a higiene e a dieta").arg(i));
  return comments;
}

// One patient with 80 comment lines, as the save-as-PDF command reads the main window.
struct SaveInputs {
  SaveInputs() {
    store.SetCountryChoice(RiskModel::kStandardSample);
    store.SetGroupChoice(RiskModel::kStandardSample);
    print_test::EnterScores({"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, store, assessment);
    notes.patient.name = "Paciente Exemplo";
    notes.patient.ident = "12345";
    notes.dateText = "22/12/2026";
    notes.examiner = "Examinador Exemplo";
    notes.comments = app::CommentsOf(EightyComments());
  }

  app::DocumentRequest Request() { return print_test::RequestFor(assessment, notes, advice); }

  RiskModel::FactorStore store;
  RiskModel::Assessment assessment;
  RiskModel::VisitNotes notes;
  std::vector<std::string> advice;
};

void BM_SaveBothDocumentsAsPdf(benchmark::State& state) {
  SaveInputs inputs;
  TPrintDlg dialog;
  platform::SetModalHandler([](QDialog&) { return int(QDialog::Accepted); });
  platform::SetSaveFileHandler(
      [file = OutputFile()](const QString&, const QString&) { return file; });
  QString lastFolder;
  for (auto _ : state)
    app::RunSavePdfCommand(inputs.Request(), dialog, lastFolder, nullptr);
  platform::SetModalHandler({});
  platform::SetSaveFileHandler({});
}
BENCHMARK(BM_SaveBothDocumentsAsPdf)->Unit(benchmark::kMillisecond);

// A text of the documents: where it goes and in which font.
struct PlacedText {
  int page;
  QString font;
  int points;
  bool bold;
  int x, y;
  QString text;
};

// The texts the two documents print for the same patient, taken from a recording of both.
std::vector<PlacedText> DocumentTexts(int pageWidth, int pageHeight) {
  SaveInputs inputs;
  TPrintDlg dialog;
  platform::RecordingPrinter recorder(pageWidth, pageHeight);
  app::DocumentRequest request = inputs.Request();
  request.chosen = app::ChoiceOf(dialog);
  app::DrawChosenDocuments(request, report::PageScaleFor(pageWidth, pageHeight), recorder);
  std::vector<PlacedText> texts;
  int page = 0;
  QStringList font{QStringLiteral("times new roman"), QStringLiteral("10"),
                   QStringLiteral("regular")};
  for (const QString& op : recorder.Ops()) {
    if (op == QStringLiteral("begindoc") || op == QStringLiteral("newpage")) {
      ++page;
    } else if (op.startsWith(QStringLiteral("font "))) {
      font = op.mid(5).split(QLatin1Char(';'));
    } else if (op.startsWith(QStringLiteral("text "))) {
      const QStringList parts = op.split(QLatin1Char(' '));
      texts.push_back(PlacedText{page, font[0], font[1].toInt(), font[2] == QStringLiteral("bold"),
                                 parts[1].toInt(), parts[2].toInt(),
                                 op.section(QLatin1Char(' '), 3)});
    }
  }
  return texts;
}

void BM_PlainQPdfWriterSameTexts(benchmark::State& state) {
  platform::SetModalHandler([](QDialog&) { return int(QDialog::Accepted); });
  const std::unique_ptr<platform::QPrinterService> pdf =
      platform::QPrinterService::PdfFile(OutputFile(), QStringLiteral("Odontorisco"));
  const std::vector<PlacedText> texts = DocumentTexts(pdf->PageWidth(), pdf->PageHeight());
  platform::SetModalHandler({});
  for (auto _ : state) {
    QPdfWriter writer(OutputFile());
    writer.setResolution(platform::kPdfResolution);
    writer.setPageLayout(platform::PdfPageLayout());
    QPainter painter(&writer);
    int page = 1;
    for (const PlacedText& t : texts) {
      for (; page < t.page; ++page)
        writer.newPage();
      QFont font(t.font, t.points);
      font.setBold(t.bold);
      painter.setFont(font);
      painter.drawText(t.x, t.y + painter.fontMetrics().ascent(), t.text);
    }
    painter.end();
  }
}
BENCHMARK(BM_PlainQPdfWriterSameTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv);
}
