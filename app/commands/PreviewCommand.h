#pragma once

#include <functional>

#include <QString>

#include "app/documents/DocumentRequest.h"
#include "platform/PrinterService.h"

class QWidget;
class TPrintDlg;

namespace app {

// Shows the pages `draw` draws in the toolkit's print preview window, for the default printer,
// with the hourglass while they are drawn; documentTitle names them where the window prints them
// to a file, whose metadata carries the identity. A failure is reported in a stop message box
// owned by messageOwner.
void PreviewDocuments(const std::function<void(platform::PrinterService& printer)>& draw,
                      const QString& documentTitle, const platform::PdfIdentity& identity,
                      QWidget* messageOwner);

// The preview command. Asks in the print dialog (titled " Visualizar a impressão", without the
// printer and the copies) what to print, as the print command does, then shows the request's
// chosen documents in the toolkit's print preview window, drawn for the default printer exactly
// as printing draws them, the report's pages first. From there the user may print them to the
// printer chosen in the toolkit's print dialog, as one job; closing the window changes nothing.
// A failure (no default printer, or one that fails) is reported in a stop message box owned by
// messageOwner; scores, notes and the dialog's choices stay as they were.
void RunPreviewCommand(const DocumentRequest& request, TPrintDlg& dialog, QWidget* messageOwner);

// Shows the request's chosen documents in the print preview window, as the preview command does
// after its question.
void PreviewChosenDocuments(const DocumentRequest& request, QWidget* messageOwner);

}  // namespace app
