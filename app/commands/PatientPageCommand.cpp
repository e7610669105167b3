#include "app/commands/PatientPageCommand.h"

#include <QWidget>

#include "app/commands/PreviewCommand.h"
#include "app/commands/PrintCommand.h"
#include "app/commands/SavePdfCommand.h"

namespace app {
namespace {

DocumentRequest PatientPageOf(const DocumentRequest& request) {
  DocumentRequest page = request;
  page.chosen.documents = {DocumentId::PatientPage};
  return page;
}

}  // namespace

void RunPrintPatientPage(const DocumentRequest& request,
                         const platform::PrinterFactory& openPrinter, QWidget* messageOwner) {
  PrintDocuments(
      PatientPageOf(request),
      [](const DocumentRequest& page) {
        return std::optional<PrintOrder>({page, platform::PrinterChoice{}});  // default, 1 copy
      },
      openPrinter, messageOwner);
}

void RunSavePatientPage(const DocumentRequest& request, QString& lastFolder,
                        QWidget* messageOwner) {
  SaveDocuments(PatientPageOf(request), lastFolder, messageOwner);
}

void RunPreviewPatientPage(const DocumentRequest& request, QWidget* messageOwner) {
  PreviewChosenDocuments(PatientPageOf(request), messageOwner);
}

}  // namespace app
