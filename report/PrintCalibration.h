#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class PrinterService;
}

namespace report {

// A table of the calibration document: its heading row and rows of cells, each column starting
// at its left edge in report units.
struct CalibrationTable {
  QString caption;  // printed above the table; may be empty
  QStringList header;
  QList<QStringList> rows;
  QList<int> columnLefts;  // report units, one a column
};

// What "Resultado da calibração" prints, copied when printing starts.
struct CalibrationDocument {
  QString date;         // the day printed under the heading
  QStringList summary;  // the lines under the heading: cases, pass mark, who reached it
  CalibrationTable students;
  QStringList mostMissed;             // one line a factor
  QList<CalibrationTable> confusion;  // one a factor
};

// Prints the class's calibration result as one print job: the heading "Resultado da
// calibração", the date and the summary, the students' table, the factors most often missed and
// each factor's confusion table, on as many pages as they take (a table that does not fit below
// another starts a page) with the page number at the foot. The document is ended also when
// drawing fails; the PrinterError then reaches the caller.
void PrintCalibration(const CalibrationDocument& document, platform::PrinterService& printer);

}  // namespace report
