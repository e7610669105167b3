#include "batch/Summary.h"

#include <algorithm>
#include <cmath>

#include "advice/ChanceBracket.h"
#include "platform/PrinterService.h"

namespace batch {

double QuantileOfSorted(const std::vector<double>& sorted, double p) {
  if (sorted.empty())
    return 0;
  const double rank = p * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (rank - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

report::BatchSummary SummaryOf(const RunReport& report, const QString& file, const QString& date) {
  report::BatchSummary summary;
  summary.file = file;
  summary.date = date;
  summary.rows = static_cast<int>(report.rows);
  summary.assessed = static_cast<int>(report.rows - report.failed);
  for (std::size_t k = 0; k < summary.byBracket.size(); ++k) {
    summary.byBracket[k] = static_cast<int>(report.byBracket[k]);
    const std::string_view name = BracketName(static_cast<ChanceBracket>(k));
    summary.bracketNames[k] = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  std::vector<double> sorted = report.chances;
  std::sort(sorted.begin(), sorted.end());
  summary.hasQuartiles = !sorted.empty();
  summary.lowerQuartile = QuantileOfSorted(sorted, 0.25);
  summary.median = QuantileOfSorted(sorted, 0.5);
  summary.upperQuartile = QuantileOfSorted(sorted, 0.75);
  for (const RowError& error : report.errors)
    summary.errors << QString::fromStdString(error.Report());
  summary.errorCount = static_cast<int>(report.errorCount);
  return summary;
}

QString WriteSummaryPdf(const report::BatchSummary& summary, const QString& path) {
  try {
    const std::unique_ptr<platform::PrinterService> printer =
        platform::OpenPdfFile(path, QStringLiteral("Resumo da avaliação da planilha"));
    report::PrintBatchSummary(summary, *printer);
    printer->Finish();
  } catch (const platform::PrinterError& error) {
    return QStringLiteral("Não foi possível gravar o resumo %1: %2")
        .arg(path, QString::fromUtf8(error.what()));
  }
  return {};
}

}  // namespace batch
