#pragma once

#include <optional>

#include "app/documents/DocumentRequest.h"
#include "platform/PrinterService.h"
#include "report/PageScale.h"

class TPrintDlg;

// The steps the print, save-as-PDF and preview commands share: the print dialog asked, then the
// chosen documents drawn on a printer service.
namespace app {

// The hourglass while the documents are drawn; the default cursor again when it goes.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The choices the print dialog holds.
DocumentChoice ChoiceOf(const TPrintDlg& dialog);

// Shows the print dialog modally. The request with the dialog's choices when it was closed with
// OK and at least one document is chosen; nothing otherwise.
std::optional<DocumentRequest> AskWhatToPrint(const DocumentRequest& request, TPrintDlg& dialog);

// The documents whose drawing was finished, each ended.
using FinishedDocuments = DocumentSet;

// A printer failure that stopped the drawing of the chosen documents: the printer's own cause,
// and what was finished before it.
class DrawingStopped : public platform::PrinterError {
 public:
  DrawingStopped(const platform::PrinterError& cause, FinishedDocuments finished)
      : platform::PrinterError(cause), finished_(finished) {}
  const FinishedDocuments& Finished() const { return finished_; }

 private:
  FinishedDocuments finished_;
};

// Draws the request's chosen documents on the printer, each as a document of its own, in the
// table's order (the report first, on the page of `scale`, then the interpretation). Returns what
// was finished; a printer failure comes out as DrawingStopped.
FinishedDocuments DrawChosenDocuments(const DocumentRequest& request,
                                      const report::PageScale& scale,
                                      platform::PrinterService& printer);

}  // namespace app
