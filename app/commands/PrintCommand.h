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

// What is printed where: the request with the documents chosen, and the printer and copies.
struct PrintOrder {
  DocumentRequest request;
  platform::PrinterChoice printer;
};

// What a command asks before printing: what to print where, or nothing when the user cancelled.
// May throw PrinterError (the printers could not be listed).
using ChoosePrint = std::function<std::optional<PrintOrder>(const DocumentRequest&)>;

// Lets `choose` say what to print where, opens that printer, reads its page size and prints the
// chosen documents in the table's order, each as a print job of its own, with the hourglass
// cursor meanwhile. A printer failure (none installed, or one that fails on the way) ends any
// document already begun and is reported in a stop message box owned by messageOwner, saying
// which documents were printed and which not; scores and notes stay as they were.
void PrintDocuments(const DocumentRequest& request, const ChoosePrint& choose,
                    const platform::PrinterFactory& openPrinter, QWidget* messageOwner);

// The print command. Lists the installed printers in the print dialog (the list is asked now,
// not before: it loads the toolkit's print support), asks there what to print, on which printer
// and in how many copies, and prints the request's chosen documents there, the report first,
// each as a print job of its own, with the hourglass cursor meanwhile. With no printer installed
// the dialog says so, and its OK gives the no-printer message. A printer failure (none
// installed, or one that fails on the way) ends any document already begun and is reported in a
// stop message box owned by messageOwner; scores, notes and the dialog's choices stay as they
// were.
void RunPrintCommand(const DocumentRequest& request, TPrintDlg& dialog,
                     const platform::Printers& printers, QWidget* messageOwner);

}  // namespace app
