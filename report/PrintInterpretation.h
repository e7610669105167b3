#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class PrinterService;
}

namespace report {

// Prints the interpretation document as one print job: the patient's identification at the top
// right, the heading and the advice lines as the advice memo displays them, one row each, not
// wrapped. The 54 rows of a page hold every composed text of normal length; a longer one
// continues on a further page under the same identification and heading.
void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer);

}  // namespace report
