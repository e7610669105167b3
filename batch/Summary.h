#pragma once

#include <QString>

#include <vector>

#include "batch/BatchRun.h"
#include "report/PrintBatchSummary.h"

// The one-page summary of a run (--resumo, and the window's command).
namespace batch {

// The p-quantile (0..1) of sorted values, interpolated linearly between the closest ranks, as
// the spreadsheets' QUARTIL.INC does; 0 for no values.
double QuantileOfSorted(const std::vector<double>& sorted, double p);

// The summary's data from the run's report; `file` names the spreadsheet, `date` is the day.
report::BatchSummary SummaryOf(const RunReport& report, const QString& file, const QString& date);

// Writes the summary as a PDF file, whole or not at all; an empty text when it is written, else
// why not, in Portuguese.
QString WriteSummaryPdf(const report::BatchSummary& summary, const QString& path);

}  // namespace batch
