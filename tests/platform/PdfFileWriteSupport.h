#pragma once

// What the PDF file tests and their child sessions (PlatformSessions.cpp) share: a printer that
// prints to a file as the preview's print dialog leaves it, and documents long enough to be
// written in several pieces.
#include <memory>

#include <QByteArray>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "platform/PrinterService.h"

namespace pdf_file_test {

// The environment of the child session that is killed while it writes.
inline const char* const kKillPathVariable = "ODONTORISCO_KILL_PDF_PATH";
inline const char* const kKillMomentVariable = "ODONTORISCO_KILL_MOMENT";

inline QByteArray Contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two documents of a few pages of text, enough to be several times the toolkit's write buffer.
inline void DrawDocuments(platform::PrinterService& printer) {
  for (int document = 0; document < 2; ++document) {
    printer.BeginDoc();
    for (int page = 0; page < 3; ++page) {
      if (page > 0)
        printer.NewPage();
      platform::Canvas& canvas = printer.canvas();
      canvas.SetFont("Liberation Serif", 12, false);
      for (int line = 0; line < 30; ++line)
        canvas.TextOut(
            200, 200 + line * 250,
            QStringLiteral("Linha de texto do relatório número %1").arg(document * 1000 + line));
    }
    printer.EndDoc();
  }
}

// The print dialog's "print to file (PDF)", as the preview window's printer has it afterwards.
inline std::unique_ptr<QPrinter> PrinterToFile(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12)));
  return printer;
}

}  // namespace pdf_file_test
