#include "app/commands/PreviewCommand.h"

#include "app/commands/PrintSteps.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/PrintPreview.h"

namespace app {

void RunPreviewCommand(const DocumentRequest& request, TPrintDlg& dialog, QWidget* messageOwner) {
  const std::optional<DocumentRequest> chosen = AskWhatToPrint(request, dialog);
  if (!chosen)
    return;
  const auto report = [messageOwner](const QString& what, const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner,
                              what + QStringLiteral("\n\n") + QString::fromUtf8(error.what()));
  };
  try {
    platform::ShowPrintPreview(
        messageOwner, QStringLiteral("Visualizar a impressão"),
        platform::PdfTitle(request.notes.name),
        [&](platform::PrinterService& printer) {
          const WaitCursor hourglass;
          DrawChosenDocuments(
              *chosen, report::PageScaleFor(printer.PageWidth(), printer.PageHeight()), printer);
        },
        [&report](const platform::PrinterError& error) {
          report(QStringLiteral("Não foi possível imprimir."), error);
        });
  } catch (const platform::PrinterError& error) {
    report(QStringLiteral("Não foi possível visualizar a impressão."), error);
  }
}

}  // namespace app
