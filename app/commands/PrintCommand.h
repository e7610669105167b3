#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "app/documents/DocumentRequest.h"
#include "platform/PrinterService.h"

class QWidget;
class TPrintDlg;

namespace app {

// The stop message for a printer that failed before anything was printed.
QString CouldNotPrintMessage(const platform::PrinterError& error);

// What a command asks before drawing: the request with the documents chosen, or nothing when
// the user cancelled.
using ChooseDocuments = std::function<std::optional<DocumentRequest>(const DocumentRequest&)>;

// Reads the printer's page size, lets `choose` say what to print and prints the chosen documents
// in the table's order, each as a print job of its own, with the hourglass cursor meanwhile. A
// printer failure (none installed, or one that fails on the way) ends any document already begun
// and is reported in a stop message box owned by messageOwner, saying which documents were
// printed and which not; scores and notes stay as they were.
void PrintDocuments(const DocumentRequest& request, const ChooseDocuments& choose,
                    const platform::PrinterFactory& openPrinter, QWidget* messageOwner);

// The print command. Reads the printer's page size, asks in the print dialog what to print and
// prints the request's chosen documents, the report first, each as a print job of its own, with
// the hourglass cursor meanwhile. A printer failure (none installed, or one that fails on the
// way) ends any document already begun and is reported in a stop message box owned by
// messageOwner; scores, notes and the dialog's choices stay as they were.
void RunPrintCommand(const DocumentRequest& request, TPrintDlg& dialog,
                     const platform::PrinterFactory& openPrinter, QWidget* messageOwner);

}  // namespace app
