#include "app/commands/PrintCommand.h"

#include <QWidget>

#include "app/commands/PrintSteps.h"
#include "platform/Dialogs.h"

namespace app {

QString CouldNotPrintMessage(const platform::PrinterError& error) {
  return QStringLiteral("Não foi possível imprimir.\n\n") + QString::fromUtf8(error.what());
}

void RunPrintCommand(const DocumentRequest& request, TPrintDlg& dialog,
                     const platform::PrinterFactory& openPrinter, QWidget* messageOwner) {
  const auto notPrinted = [messageOwner](const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner, CouldNotPrintMessage(error));
  };
  try {
    const std::unique_ptr<platform::PrinterService> printer = openPrinter();
    const report::PageScale scale =
        report::PageScaleFor(printer->PageWidth(), printer->PageHeight());
    const std::optional<DocumentRequest> chosen = AskWhatToPrint(request, dialog);
    if (!chosen)
      return;
    const WaitCursor hourglass;
    DrawChosenDocuments(*chosen, scale, *printer);
  } catch (const DrawingStopped& stopped) {
    if (!stopped.Finished().report) {
      notPrinted(stopped);
      return;
    }
    // Only the second job failed: printing both again would give the report twice.
    platform::ShowStopMessage(
        messageOwner,
        QStringLiteral("O relatório foi impresso, mas a interpretação não.\n\n") +
            QString::fromUtf8(stopped.what()) +
            QStringLiteral("\n\nSó a interpretação precisa ser impressa de novo: na janela de "
                           "impressão, desmarque \u201cOdontorisco e Comentários\u201d."));
  } catch (const platform::PrinterError& error) {
    notPrinted(error);
  }
}

}  // namespace app
