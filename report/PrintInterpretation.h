#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class PrinterService;
}

namespace report {

// Prints the interpretation document as one print job: the patient's identification at the top
// right (moved left when a value would otherwise run past the printable area), the heading and
// the advice lines as the advice memo displays them, one row each, not wrapped, on as few pages
// as RowPageStarts (RowPages.h) allows; each further page has the same identification and the
// heading marked " (cont.)". On each page the identification goes below the heading, wrapped at its
// words, when beside it would come nearer the heading printed there than the least gap. The first
// page carries the assessment code (as EncodeAssessment groups it) under the heading, unless the
// code is empty.
void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer,
                         const QString& assessmentCode = QString());

}  // namespace report
