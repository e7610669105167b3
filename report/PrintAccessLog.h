#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class PrinterService;
}

namespace report {

// What "Registro de acessos" prints: the entries the window shows, as it shows them.
struct AccessLogDocument {
  QString printedAt;        // "dd/mm/aaaa hh:mm", under the heading
  QStringList summary;      // which entries: the filters, how many
  QString warning;          // that the log was altered, from which entry; empty when it was not
  QList<QStringList> rows;  // one an entry: number, when, who, what, patient
};

// The columns' headings, as the window's table and the printed table name them.
QStringList AccessLogHeader();

// Prints the access log as one print job: the heading, the date, the summary and the warning
// (in bold), then the table, its heading repeated on every page, a cell too wide for its column
// cut short with an ellipsis, on as many pages as it takes, each numbered at its foot. The
// document is ended also when drawing fails; the PrinterError then reaches the caller.
void PrintAccessLog(const AccessLogDocument& document, platform::PrinterService& printer);

}  // namespace report
