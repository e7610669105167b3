#include "app/commands/PreviewCommand.h"

#include <QWidget>

#include "app/commands/PrintCommand.h"
#include "app/commands/PrintSteps.h"
#include "app/dialogs/Printval.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/PrintPreview.h"

namespace app {

void PreviewDocuments(const std::function<void(platform::PrinterService& printer)>& draw,
                      const QString& documentTitle, const platform::PdfIdentity& identity,
                      QWidget* messageOwner) {
  try {
    platform::ShowPrintPreview(
        messageOwner, QStringLiteral("Visualizar a impressão"), documentTitle, identity,
        [&draw](platform::PrinterService& printer) {
          const WaitCursor hourglass;
          draw(printer);
        },
        [messageOwner](const platform::PrinterError& error) {
          platform::ShowStopMessage(messageOwner, CouldNotPrintMessage(error));
        });
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner,
                              QStringLiteral("Não foi possível visualizar a impressão.\n\n") +
                                  QString::fromUtf8(error.what()));
  }
}

void PreviewChosenDocuments(const DocumentRequest& request, QWidget* messageOwner) {
  PreviewDocuments(
      [&request](platform::PrinterService& printer) {
        DrawChosenDocuments(
            request, report::PageScaleFor(printer.PageWidth(), printer.PageHeight()), printer);
      },
      platform::PdfTitle(QString::fromStdString(request.notes.patient.name)),
      PdfIdentityOf(request), messageOwner);
}

void RunPreviewCommand(const DocumentRequest& request, TPrintDlg& dialog, QWidget* messageOwner) {
  dialog.SetPurpose(TPrintDlg::Purpose::Preview);
  if (const std::optional<DocumentRequest> chosen = AskWhatToPrint(request, dialog))
    PreviewChosenDocuments(*chosen, messageOwner);
}

}  // namespace app
