#pragma once

#include <functional>

#include <QString>

#include "platform/PrinterService.h"

class QWidget;

namespace platform {

// Shows the toolkit's print preview window (objectName "PrintPreview") for the system's default
// printer, with the given title, modally through ExecModal. Whenever the window needs its pages,
// and when the user prints from it to the printer chosen there, `draw` draws the documents on a
// PrinterService of the window's printer, one after the other; a PrinterError of drawing or of
// finishing the job goes to `failed`. Throws PrinterError when there is no default printer.
void ShowPrintPreview(QWidget* owner, const QString& title,
                      const std::function<void(PrinterService& printer)>& draw,
                      const std::function<void(const PrinterError& error)>& failed);

}  // namespace platform
