#include "platform/PrinterService.h"

namespace platform {

void PrintDocument(PrinterService& printer, const std::function<void()>& draw) {
  printer.BeginDoc();
  try {
    draw();
  } catch (...) {
    try {
      printer.EndDoc();
    } catch (const PrinterError&) {  // NOLINT(bugprone-empty-catch): deliberately dropped
      // The drawing failure is the one to report.
    }
    throw;
  }
  printer.EndDoc();
}

RecordingPrinter::RecordingPrinter(int pageWidth, int pageHeight)
    : width_(pageWidth), height_(pageHeight) {}

void RecordingPrinter::SetPageSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void RecordingPrinter::FailAt(Step step, int occurrence) {
  failStep_ = step;
  failAt_ = occurrence;
}

void RecordingPrinter::Count(Step step) {
  const int calls = ++calls_[static_cast<int>(step)];
  if (failAt_ > 0 && step == failStep_ && calls == failAt_)
    throw PrinterError("A impressora de teste falhou.");
}

int RecordingPrinter::PageWidth() {
  Count(Step::PageSize);
  return width_;
}

int RecordingPrinter::PageHeight() {
  return height_;
}

void RecordingPrinter::BeginDoc() {
  Count(Step::BeginDoc);
  canvas_.AppendOp(QStringLiteral("begindoc"));
  inDocument_ = true;
}

void RecordingPrinter::NewPage() {
  Count(Step::NewPage);
  canvas_.AppendOp(QStringLiteral("newpage"));
}

void RecordingPrinter::EndDoc() {
  if (!inDocument_)
    return;
  inDocument_ = false;
  canvas_.AppendOp(QStringLiteral("enddoc"));
  Count(Step::EndDoc);
}

Canvas& RecordingPrinter::canvas() {
  Count(Step::Draw);
  return canvas_;
}

}  // namespace platform
