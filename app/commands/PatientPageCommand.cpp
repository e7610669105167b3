#include "app/commands/PatientPageCommand.h"

#include <QWidget>

#include "app/commands/PreviewCommand.h"
#include "app/commands/PrintCommand.h"
#include "app/commands/PrintSteps.h"
#include "app/commands/SavePdfCommand.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"

namespace app {

void RunPrintPatientPage(const report::PatientPage& page,
                         const platform::PrinterFactory& openPrinter, QWidget* messageOwner) {
  try {
    const std::unique_ptr<platform::PrinterService> printer = openPrinter();
    const WaitCursor hourglass;
    report::PrintPatientPage(page, *printer);
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner, CouldNotPrintMessage(error));
  }
}

void RunSavePatientPage(const report::PatientPage& page, QString& lastFolder,
                        QWidget* messageOwner) {
  SavePdf(
      page.name, QString::fromUtf8(kPatientPageDocument),
      [&page](platform::PrinterService& pdf) { report::PrintPatientPage(page, pdf); }, lastFolder,
      messageOwner);
}

void RunPreviewPatientPage(const report::PatientPage& page, QWidget* messageOwner) {
  PreviewDocuments(
      [&page](platform::PrinterService& printer) { report::PrintPatientPage(page, printer); },
      platform::PdfTitle(page.name), messageOwner);
}

}  // namespace app
