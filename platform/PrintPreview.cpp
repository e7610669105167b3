#include "platform/PrintPreview.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include "platform/Dialogs.h"
#include "platform/PrintingModule.h"
#include "platform/QPrinterService.h"

namespace platform {

std::unique_ptr<QPrinterService> PreviewRequestService(QPrinter& device,
                                                       const QString& documentTitle,
                                                       const PdfIdentity& identity) {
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
  return QPrinterService::PdfFile(device.outputFileName(), documentTitle, identity,
                                  device.pageLayout(), device.resolution());
}

namespace {

// The window's printer: the default one or, when there is none, one of the PDF's page that only
// previews; why there is none goes to noPrinter.
std::unique_ptr<QPrinter> PreviewPrinter(QString& noPrinter) {
  try {
    return QPrinterService::NewDefaultPrinter();
  } catch (const PrinterError& error) {
    noPrinter = QString::fromUtf8(error.what());
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPdfResolution);
    printer->setPageLayout(PdfPageLayout());
    printer->setColorMode(QPrinter::Color);
    return printer;
  }
}

// Without a printer, the window's print and page-setup buttons say so instead of printing.
void RefusePrinting(QPrintPreviewDialog& dialog, const QString& noPrinter) {
  const QString refused[] = {QCoreApplication::translate("QPrintPreviewDialog", "Print"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Page setup")};
  for (QAction* action : dialog.findChildren<QAction*>()) {
    if (std::find(std::begin(refused), std::end(refused), action->text()) == std::end(refused))
      continue;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, &dialog,
                     [&dialog, noPrinter] { ShowStopMessage(&dialog, noPrinter); });
  }
}

}  // namespace

void ShowPrintPreviewWindow(QWidget* owner, const QString& title, const QString& documentTitle,
                            const PdfIdentity& identity,
                            const std::function<void(PrinterService& printer)>& draw,
                            const std::function<void(const PrinterError& error)>& failed) {
  PrepareToolkitDialogs();  // the window's print dialog may offer a file dialog
  QString noPrinter;
  const std::unique_ptr<QPrinter> printer = PreviewPrinter(noPrinter);
  QPrintPreviewDialog dialog(printer.get(), owner);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  dialog.setWindowTitle(
      noPrinter.isEmpty() ? title : title + QStringLiteral(" — sem impressora padrão, em A4"));
  if (!noPrinter.isEmpty())
    RefusePrinting(dialog, noPrinter);
  // Tall enough to read a whole page at once, and wide enough for every button of its toolbar.
  if (const QScreen* screen = dialog.screen()) {
    const QRect room = screen->availableGeometry();
    const int height = room.height() * 9 / 10;
    int width = height * 4 / 5;
    if (const QToolBar* toolbar = dialog.findChild<QToolBar*>())
      width = std::max(width, toolbar->sizeHint().width() +
                                  2 * dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    dialog.resize(std::min(room.width(), width), height);
  }
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&draw, &failed, &documentTitle, &identity](QPrinter* device) {
                     try {
                       const std::unique_ptr<QPrinterService> service =
                           PreviewRequestService(*device, documentTitle, identity);
                       draw(*service);
                       service->Finish();
                     } catch (const PrinterError& error) {
                       failed(error);
                     }
                   });
  ExecModal(dialog);
}

}  // namespace platform
