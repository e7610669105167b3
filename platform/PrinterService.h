#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <QString>
#include <QStringList>

#include "platform/Canvas.h"
#include "platform/PdfIdentity.h"
#include "platform/RecordingCanvas.h"

namespace platform {

// A failure of the printer: none installed, or one that cannot start, feed or finish a document.
// what() is a sentence in Portuguese (UTF-8) meant for the user.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The printer the documents are drawn on: its printable page in device pixels, the document's
// begin, page feed and end, and the canvas of the current page. Every call may throw PrinterError.
class PrinterService {
 public:
  virtual ~PrinterService() = default;

  virtual int PageWidth() = 0;   // printable area, device pixels
  virtual int PageHeight() = 0;  // printable area, device pixels
  virtual void BeginDoc() = 0;   // starts a print job
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;  // finishes and sends the job
  // Ends the documents that share one file or job (a PDF, the preview's print job): nothing for
  // a printer whose documents each end with EndDoc.
  virtual void Finish() {}
  // Valid between BeginDoc and EndDoc. Its font, pen and brush are the service's and keep their
  // settings from one document to the next.
  virtual Canvas& canvas() = 0;
};

// Runs one document on the printer: begins it, draws, and ends it. The document is ended also
// when drawing fails; that failure then continues to the caller (a failure of ending it in that
// case is dropped in favour of the first).
void PrintDocument(PrinterService& printer, const std::function<void()>& draw);

// The printer a print job goes to, and how many copies of each document it makes.
struct PrinterChoice {
  QString printer;  // the queue's name; empty for the system's default printer
  int copies = 1;
  friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

// The printers installed, by name, the system's default first (defaultPrinter, empty when none
// is the default).
struct InstalledPrinters {
  QStringList names;
  QString defaultPrinter;
};

// Makes the printer service for the printer chosen.
using PrinterFactory = std::function<std::unique_ptr<PrinterService>(const PrinterChoice& choice)>;
// Lists the printers installed.
using PrinterLister = std::function<InstalledPrinters()>;

// The printer named in the choice (the system's default printer when it names none), at the
// printer's own resolution, asked for the copies chosen (a QPrinterService). Throws PrinterError
// when there is no such printer, or no printing module (PrintingModule.h).
std::unique_ptr<PrinterService> OpenPrinter(const PrinterChoice& choice);

// The printers the system has installed, the default first, asked of the printing module (which
// it loads). Throws PrinterError without a printing module.
InstalledPrinters ListPrinters();

// The printers the print command offers and prints on: the system's unless a test gives others.
struct Printers {
  PrinterLister list = ListPrinters;
  PrinterFactory open = OpenPrinter;
};

// A PDF file at `path` with the document title `title`, A4 portrait at 1200 dpi, written whole
// or not at all: its documents one after the other, and the file in place once Finish is called;
// its metadata carries the identity (QPrinterService::PdfFile). Throws PrinterError as that
// does, or without a printing module.
std::unique_ptr<PrinterService> OpenPdfFile(const QString& path, const QString& title,
                                            const PdfIdentity& identity = PdfIdentity());

// A printer for tests: a settable page size, a RecordingCanvas, and "begindoc", "newpage" and
// "enddoc" lines among the canvas's. Any of its steps can be made to fail.
class RecordingPrinter : public PrinterService {
 public:
  enum class Step { PageSize, BeginDoc, NewPage, EndDoc, Draw };

  explicit RecordingPrinter(int pageWidth = 9600, int pageHeight = 13776);

  void SetPageSize(int width, int height);
  // The occurrence-th call (from 1) of the step throws PrinterError instead of doing its work;
  // Draw counts canvas() requests.
  void FailAt(Step step, int occurrence = 1);

  const QStringList& Ops() const { return canvas_.Ops(); }
  RecordingCanvas& Recording() { return canvas_; }
  bool InDocument() const { return inDocument_; }

  int PageWidth() override;
  int PageHeight() override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  Canvas& canvas() override;

 private:
  void Count(Step step);

  RecordingCanvas canvas_;
  int width_;
  int height_;
  bool inDocument_ = false;
  Step failStep_ = Step::PageSize;
  int failAt_ = 0;  // 0: never
  int calls_[5] = {0, 0, 0, 0, 0};
};

}  // namespace platform
