// The doors to the toolkit's printing (PrintingModule.h): into the printing linked into this
// program where it is (the tests), else into the module, loaded once on first use.
#include <QString>
#include <QWidget>

#include "platform/PrintPreview.h"
#include "platform/PrinterService.h"
#include "platform/PrintingModule.h"
#include "platform/ProgramModules.h"

// Defined only where the printing is linked in.
extern "C" [[gnu::weak]] const platform::PrintingEntries* OdontoriscoPrintingEntries();

namespace platform {
namespace {

const PrintingEntries& Printing() {
  static const PrintingEntries* const entries = [] {
    const PrintingEntries* found = ModuleEntries(
        &OdontoriscoPrintingEntries, QStringLiteral("odontorisco_printing"), kPrintingEntriesName);
    if (found == nullptr)
      qWarning("Odontorisco: the printing module is missing; reinstall the program");
    return found;
  }();
  if (entries == nullptr)
    throw PrinterError(
        "A impressão do Odontorisco não está instalada por inteiro (falta o módulo de impressão). "
        "Instale o programa de novo.");
  return *entries;
}

}  // namespace

std::unique_ptr<PrinterService> OpenPrinter(const PrinterChoice& choice) {
  return Printing().openPrinter(choice);
}

InstalledPrinters ListPrinters() {
  return Printing().listPrinters();
}

std::unique_ptr<PrinterService> OpenPdfFile(const QString& path, const QString& title,
                                            const PdfIdentity& identity) {
  return Printing().openPdfFile(path, title, identity);
}

void ShowPrintPreview(QWidget* owner, const QString& title, const QString& documentTitle,
                      const PdfIdentity& identity,
                      const std::function<void(PrinterService& printer)>& draw,
                      const std::function<void(const PrinterError& error)>& failed) {
  Printing().showPrintPreview(owner, title, documentTitle, identity, draw, failed);
}

}  // namespace platform
