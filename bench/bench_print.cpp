// Printing to PDF: the report document with 80 comment lines (two pages) beside one empty page,
// both through the same QPrinter-backed path at 1200 dpi, so the ratio shows what the drawing
// itself costs over starting and finishing a PDF job.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "WidgetBenchmarks.h"
#include "common/Rounding.h"
#include "platform/PrinterService.h"
#include "platform/QPainterCanvas.h"
#include "report/PrintReport.h"
#include "support/ReportFixture.h"

namespace {

// A PrinterService that writes each document to a PDF file.
class PdfPrinter final : public platform::PrinterService {
 public:
  explicit PdfPrinter(const QString& file) : printer_(QPrinter::HighResolution) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(1200);
    printer_.setColorMode(QPrinter::Color);
    printer_.setOutputFileName(file);
  }
  int PageWidth() override { return printer_.width(); }
  int PageHeight() override { return printer_.height(); }
  void BeginDoc() override {
    painter_.begin(&printer_);
    if (!canvas_)
      canvas_ = std::make_unique<platform::QPainterCanvas>(painter_);
  }
  void NewPage() override { printer_.newPage(); }
  void EndDoc() override { painter_.end(); }
  platform::Canvas& canvas() override { return *canvas_; }

 private:
  QPrinter printer_;
  QPainter painter_;
  std::unique_ptr<platform::QPainterCanvas> canvas_;
};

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
    PdfPrinter printer(OutputFile());
    const report::ReportData data = report_fixture::ReportFixture(
        &comments, report::PageScaleFor(printer.PageWidth(), printer.PageHeight()));
    report::PrintReport(data, mode, printer);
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
    PdfPrinter printer(OutputFile());
    report::ReportData data = report_fixture::ReportFixture(
        &comments, report::PageScaleFor(printer.PageWidth(), printer.PageHeight()));
    data.sector = sectors;
    for (std::size_t i = 0; i < sectors.size(); ++i)
      data.percentText[i] = QString::fromStdString(RoundedPercentText(sectors[i]));
    data.name = QStringLiteral("Paciente Exemplo de Albuquerque");
    data.ident = QStringLiteral("1234567890123456789012345678901");
    data.examiner = QStringLiteral("Examinadora Exemplo Albuquerque");
    report::PrintReport(data, report::PrintColourMode::BlackAndWhite, printer);
  }
}
BENCHMARK(BM_CrowdedReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EmptyPage(benchmark::State& state) {
  for (auto _ : state) {
    PdfPrinter printer(OutputFile());
    printer.BeginDoc();
    printer.EndDoc();
  }
}
BENCHMARK(BM_EmptyPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv);
}
