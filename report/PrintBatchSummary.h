#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class PrinterService;
}

namespace report {

// What the summary of a spreadsheet's assessment shows, as plain data.
struct BatchSummary {
  QString file;                                             // the spreadsheet's file name
  QString date;                                             // the day of the run, dd/mm/aaaa
  int rows = 0;                                             // data rows read
  int assessed = 0;                                         // rows with a result
  std::array<int, 5> byBracket{};                           // rows assessed, by chance bracket
  std::array<QString, 5> bracketNames;                      // "0-20" .. "80-100"
  bool hasQuartiles = false;                                // some row assessed
  double lowerQuartile = 0, median = 0, upperQuartile = 0;  // of the chance, %
  QStringList errors;  // "linha 7, coluna mutans: ..." for the rows with errors
  int errorCount = 0;  // every problem, the ones not in `errors` included
};

// Prints the summary as one page in the documents' look: the heading, the file and the counts,
// a bar chart of the children by chance bracket, the median and quartiles of the chance, and as
// many of the errors as the page holds (then how many more there are).
void PrintBatchSummary(const BatchSummary& summary, platform::PrinterService& printer);

}  // namespace report
