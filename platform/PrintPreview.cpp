#include "platform/PrintPreview.h"

#include <algorithm>

#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include "platform/Dialogs.h"
#include "platform/QPrinterService.h"

namespace platform {

std::unique_ptr<QPrinterService> PreviewRequestService(QPrinter& device,
                                                       const QString& documentTitle) {
  // The preview's own pages are drawn through a picture engine, whatever the output chosen.
  const QPaintEngine* engine = device.paintEngine();
  const bool previewPages = engine != nullptr && engine->type() == QPaintEngine::Picture;
  const bool toFile =
      device.outputFormat() == QPrinter::PdfFormat || !device.outputFileName().isEmpty();
  if (previewPages || !toFile)
    return QPrinterService::Preview(device);
  // The toolkit's engine would write the chosen file in place, unchecked: a full disk or a
  // crash would leave it cut short, and an existing file lost.
  if (device.outputFileName().isEmpty())
    throw PrinterError("Nenhum arquivo foi escolhido para a impressão em arquivo.");
  return QPrinterService::PdfFile(device.outputFileName(), documentTitle, device.pageLayout(),
                                  device.resolution());
}

void ShowPrintPreview(QWidget* owner, const QString& title, const QString& documentTitle,
                      const std::function<void(PrinterService& printer)>& draw,
                      const std::function<void(const PrinterError& error)>& failed) {
  PrepareToolkitDialogs();  // the window's print dialog may offer a file dialog
  const std::unique_ptr<QPrinter> printer = QPrinterService::NewDefaultPrinter();
  QPrintPreviewDialog dialog(printer.get(), owner);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  dialog.setWindowTitle(title);
  // Tall enough to read a whole page at once.
  if (const QScreen* screen = dialog.screen()) {
    const QRect room = screen->availableGeometry();
    const int height = room.height() * 9 / 10;
    dialog.resize(std::min(room.width(), height * 4 / 5), height);
  }
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&draw, &failed, &documentTitle](QPrinter* device) {
                     try {
                       const std::unique_ptr<QPrinterService> service =
                           PreviewRequestService(*device, documentTitle);
                       draw(*service);
                       service->Finish();
                     } catch (const PrinterError& error) {
                       failed(error);
                     }
                   });
  ExecModal(dialog);
}

}  // namespace platform
