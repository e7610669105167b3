#include "app/commands/PrintCommand.h"

#include <QWidget>

#include "app/commands/PrintSteps.h"
#include "app/dialogs/Printval.h"
#include "app/documents/Documents.h"
#include "platform/Dialogs.h"

namespace app {

QString CouldNotPrintMessage(const platform::PrinterError& error) {
  return QStringLiteral("Não foi possível imprimir.\n\n") + QString::fromUtf8(error.what());
}

void PrintDocuments(const DocumentRequest& request, const ChoosePrint& choose,
                    const platform::PrinterFactory& openPrinter, QWidget* messageOwner) {
  const auto notPrinted = [messageOwner](const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner, CouldNotPrintMessage(error));
  };
  DocumentSet chosenDocuments;
  try {
    const std::optional<PrintOrder> order = choose(request);
    if (!order)
      return;
    chosenDocuments = order->request.chosen.documents;
    const WaitCursor hourglass;
    const std::unique_ptr<platform::PrinterService> printer = openPrinter(order->printer);
    const report::PageScale scale =
        report::PageScaleFor(printer->PageWidth(), printer->PageHeight());
    DrawChosenDocuments(order->request, scale, *printer);
  } catch (const DrawingStopped& stopped) {
    const QString partly = PartlyPrintedMessage(chosenDocuments, stopped.Finished(),
                                                QString::fromUtf8(stopped.what()));
    if (partly.isEmpty())
      notPrinted(stopped);
    else
      platform::ShowStopMessage(messageOwner, partly);
  } catch (const platform::PrinterError& error) {
    notPrinted(error);
  }
}

void RunPrintCommand(const DocumentRequest& request, TPrintDlg& dialog,
                     const platform::Printers& printers, QWidget* messageOwner) {
  PrintDocuments(
      request,
      [&dialog, &printers](const DocumentRequest& asked) -> std::optional<PrintOrder> {
        dialog.SetPurpose(TPrintDlg::Purpose::Print);
        dialog.SetPrinters(printers.list());
        std::optional<DocumentRequest> chosen = AskWhatToPrint(asked, dialog);
        if (!chosen)
          return std::nullopt;
        return PrintOrder{std::move(*chosen), dialog.ChosenPrinter()};
      },
      printers.open, messageOwner);
}

}  // namespace app
