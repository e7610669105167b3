#pragma once

#include <QString>

#include "app/commands/DocumentRequest.h"
#include "platform/PrinterService.h"

class QWidget;
class TPrintDlg;

namespace app {

// The stop message for a printer that failed before anything was printed.
QString CouldNotPrintMessage(const platform::PrinterError& error);

// The print command. Reads the printer's page size, asks in the print dialog what to print and
// prints the request's chosen documents, the report first, each as a print job of its own, with
// the hourglass cursor meanwhile. A printer failure (none installed, or one that fails on the
// way) ends any document already begun and is reported in a stop message box owned by
// messageOwner; scores, notes and the dialog's choices stay as they were.
void RunPrintCommand(const DocumentRequest& request, TPrintDlg& dialog,
                     const platform::PrinterFactory& openPrinter, QWidget* messageOwner);

}  // namespace app
