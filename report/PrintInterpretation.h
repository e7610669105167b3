#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class PrinterService;
}

namespace report {

// Prints the interpretation document as one print job of one page: the patient's identification
// at the top right, the heading and the advice lines as the advice memo displays them, one row
// each, neither wrapped nor continued on another page.
void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer);

}  // namespace report
