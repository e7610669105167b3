#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "platform/PdfIdentity.h"
#include "platform/PrinterService.h"

class QPrinter;
class QWidget;

namespace platform {

class QPrinterService;

// Shows the toolkit's print preview window (objectName "PrintPreview") for the system's default
// printer, with the given title, modally through ExecModal. Whenever the window needs its pages,
// and when the user prints from it to the printer chosen there, `draw` draws the documents on a
// PrinterService of the window's printer, one after the other; a PrinterError of drawing or of
// finishing the job goes to `failed`. Printed to a file (the print dialog's PDF output), the
// documents go to a PDF file service instead, with the chosen page layout, the document title
// `documentTitle` and the identity in its metadata: written whole or not at all, as a saved PDF
// is. Without a default
// printer the window previews on the PDF's A4 page and says so in its title; its print and
// page-setup buttons then show the no-printer message. The window opens wide enough to show
// every button of its toolbar.
void ShowPrintPreview(QWidget* owner, const QString& title, const QString& documentTitle,
                      const PdfIdentity& identity,
                      const std::function<void(PrinterService& printer)>& draw,
                      const std::function<void(const PrinterError& error)>& failed);

// The service the preview window's request to draw on `device` gets: the device itself for its
// pages and for a printer, a PDF file service for output to a file (see above).
std::unique_ptr<QPrinterService> PreviewRequestService(QPrinter& device,
                                                       const QString& documentTitle,
                                                       const PdfIdentity& identity = PdfIdentity());

}  // namespace platform
