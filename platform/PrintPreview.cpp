#include "platform/PrintPreview.h"

#include <algorithm>

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include "platform/Dialogs.h"
#include "platform/QPrinterService.h"

namespace platform {

void ShowPrintPreview(QWidget* owner, const QString& title,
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
  QObject::connect(
      &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&draw, &failed](QPrinter* device) {
        try {
          const std::unique_ptr<QPrinterService> service = QPrinterService::Preview(*device);
          draw(*service);
          service->Finish();
        } catch (const PrinterError& error) {
          failed(error);
        }
      });
  ExecModal(dialog);
}

}  // namespace platform
