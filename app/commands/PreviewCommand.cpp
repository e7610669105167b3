#include "app/commands/PreviewCommand.h"

#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/PrintPreview.h"

namespace app {

void RunPreviewCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                       const AdviceMemo& memo, QWidget* messageOwner) {
  if (!AskWhatToPrint(fields, memo, dialog))
    return;
  const auto report = [messageOwner](const QString& what, const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner,
                              what + QStringLiteral("\n\n") + QString::fromUtf8(error.what()));
  };
  try {
    platform::ShowPrintPreview(
        messageOwner, QStringLiteral("Visualizar a impressão"), platform::PdfTitle(notes.name),
        [&](platform::PrinterService& printer) {
          const WaitCursor hourglass;
          bool reportDrawn = false;
          DrawChosenDocuments(fields, notes, dialog, memo,
                              report::PageScaleFor(printer.PageWidth(), printer.PageHeight()),
                              printer, reportDrawn);
        },
        [&report](const platform::PrinterError& error) {
          report(QStringLiteral("Não foi possível imprimir."), error);
        });
  } catch (const platform::PrinterError& error) {
    report(QStringLiteral("Não foi possível visualizar a impressão."), error);
  }
}

}  // namespace app
