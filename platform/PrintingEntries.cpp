// The printing module's entry point (PrintingModule.h).
#include <QString>
#include <QtGlobal>

#include "platform/PrintingModule.h"
#include "platform/QPrinterService.h"

extern "C" Q_DECL_EXPORT const platform::PrintingEntries* OdontoriscoPrintingEntries() {
  static const platform::PrintingEntries entries = {
      [](const platform::PrinterChoice& choice) {
        return std::unique_ptr<platform::PrinterService>(
            platform::QPrinterService::Printer(choice));
      },
      &platform::InstalledPrinterList,
      [](const QString& path, const QString& title, const platform::PdfIdentity& identity) {
        return std::unique_ptr<platform::PrinterService>(
            platform::QPrinterService::PdfFile(path, title, identity));
      },
      &platform::ShowPrintPreviewWindow,
  };
  return &entries;
}
