#include "app/commands/PrintCommand.h"

#include <QWidget>

#include "app/commands/PrintSteps.h"
#include "app/documents/Documents.h"
#include "platform/Dialogs.h"

namespace app {

QString CouldNotPrintMessage(const platform::PrinterError& error) {
  return QStringLiteral("Não foi possível imprimir.\n\n") + QString::fromUtf8(error.what());
}

void PrintDocuments(const DocumentRequest& request, const ChooseDocuments& choose,
                    const platform::PrinterFactory& openPrinter, QWidget* messageOwner) {
  const auto notPrinted = [messageOwner](const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner, CouldNotPrintMessage(error));
  };
  DocumentSet chosenDocuments;
  try {
    const std::unique_ptr<platform::PrinterService> printer = openPrinter();
    const report::PageScale scale =
        report::PageScaleFor(printer->PageWidth(), printer->PageHeight());
    const std::optional<DocumentRequest> chosen = choose(request);
    if (!chosen)
      return;
    chosenDocuments = chosen->chosen.documents;
    const WaitCursor hourglass;
    DrawChosenDocuments(*chosen, scale, *printer);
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
                     const platform::PrinterFactory& openPrinter, QWidget* messageOwner) {
  PrintDocuments(
      request, [&dialog](const DocumentRequest& asked) { return AskWhatToPrint(asked, dialog); },
      openPrinter, messageOwner);
}

}  // namespace app
