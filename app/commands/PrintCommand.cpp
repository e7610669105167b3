#include "app/commands/PrintCommand.h"

#include "platform/Dialogs.h"

namespace app {

QString CouldNotPrintMessage(const platform::PrinterError& error) {
  return QStringLiteral("Não foi possível imprimir.\n\n") + QString::fromUtf8(error.what());
}

void RunPrintCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                     const AdviceMemo& memo, const platform::PrinterFactory& openPrinter,
                     QWidget* messageOwner) {
  bool reportPrinted = false;  // the report's job went out before a later failure
  try {
    const std::unique_ptr<platform::PrinterService> printer = openPrinter();
    const report::PageScale scale =
        report::PageScaleFor(printer->PageWidth(), printer->PageHeight());
    if (!AskWhatToPrint(fields, memo, dialog))
      return;
    const WaitCursor hourglass;
    DrawChosenDocuments(fields, notes, dialog, memo, scale, *printer, reportPrinted);
  } catch (const platform::PrinterError& error) {
    if (!reportPrinted) {
      platform::ShowStopMessage(messageOwner, CouldNotPrintMessage(error));
      return;
    }
    const QString cause = QString::fromUtf8(error.what());
    // Only the second job failed: printing both again would give the report twice.
    platform::ShowStopMessage(
        messageOwner,
        QStringLiteral("O relatório foi impresso, mas a interpretação não.\n\n") + cause +
            QStringLiteral("\n\nSó a interpretação precisa ser impressa de novo: na janela de "
                           "impressão, desmarque \u201cOdontorisco e Comentários\u201d."));
  }
}

}  // namespace app
