#include "app/commands/PreviewCommand.h"

#include "app/commands/PrintCommand.h"
#include "platform/Dialogs.h"
#include "platform/PrintPreview.h"

namespace app {

void PreviewDocuments(const std::function<void(platform::PrinterService& printer)>& draw,
                      QWidget* messageOwner) {
  try {
    platform::ShowPrintPreview(
        messageOwner, QStringLiteral("Visualizar a impressão"),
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

void RunPreviewCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                       const AdviceMemo& memo, QWidget* messageOwner) {
  if (!AskWhatToPrint(fields, memo, dialog))
    return;
  PreviewDocuments(
      [&](platform::PrinterService& printer) {
        bool reportDrawn = false;
        DrawChosenDocuments(fields, notes, dialog, memo,
                            report::PageScaleFor(printer.PageWidth(), printer.PageHeight()),
                            printer, reportDrawn);
      },
      messageOwner);
}

}  // namespace app
