#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "platform/PdfIdentity.h"
#include "platform/PrinterService.h"

class QWidget;

// The toolkit's printing (QPrinterService and the print preview window) stays out of the
// program's start-up: the program loads it, with the toolkit's print support, as the module
// odontorisco_printing when it first prints, previews or saves a PDF (Printing.cpp). The tests
// and benchmarks link it instead (the platform_printing objects). The module uses the rest of
// the platform layer from the program that loads it, which exports it for that.

namespace platform {

// What the module does, one function a door (see PrinterService.h and PrintPreview.h).
struct PrintingEntries {
  std::unique_ptr<PrinterService> (*openPrinter)(const PrinterChoice& choice);
  InstalledPrinters (*listPrinters)();
  std::unique_ptr<PrinterService> (*openPdfFile)(const QString& path, const QString& title,
                                                 const PdfIdentity& identity);
  void (*showPrintPreview)(QWidget* owner, const QString& title, const QString& documentTitle,
                           const PdfIdentity& identity,
                           const std::function<void(PrinterService& printer)>& draw,
                           const std::function<void(const PrinterError& error)>& failed);
};

// The module's entry point, by its name: it returns the table above.
inline constexpr const char* kPrintingEntriesName = "OdontoriscoPrintingEntries";

// The preview window's work behind ShowPrintPreview (PrintPreview.cpp).
void ShowPrintPreviewWindow(QWidget* owner, const QString& title, const QString& documentTitle,
                            const PdfIdentity& identity,
                            const std::function<void(PrinterService& printer)>& draw,
                            const std::function<void(const PrinterError& error)>& failed);

}  // namespace platform

extern "C" const platform::PrintingEntries* OdontoriscoPrintingEntries();
