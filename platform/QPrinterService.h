#pragma once

#include <memory>

#include <QPageLayout>

#include <QPainter>
#include <QString>

#include "platform/PdfIdentity.h"
#include "platform/PrinterService.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

namespace platform {

class QPainterCanvas;

// The toolkit's printer behind the PrinterService, for each place the documents go:
// - an installed printer (the system's default unless one is named), at its own resolution, with
//   the copies chosen: every document a print job of its own;
// - a PDF file, A4 portrait at 1200 dpi unless told otherwise: the documents one after the other
//   in one file, written through a QSaveFile: into a file without a name on the chosen file's
//   disk (which no crash can leave behind), given the chosen name by Finish only when the file
//   is complete; a link chosen is followed to its file;
// - the print preview's printer (owned by the preview window): the documents one after the
//   other, as the pages of the preview, or of the one job the preview prints.
// One QPainter serves every document, so the canvas keeps its font, pen and brush from one
// document to the next. Every call may throw PrinterError, whose text names the printer or the
// file.
// How near the paper's edges a printed text may come, in millimetres.
inline constexpr double kLeastMarginMm = 8;

// The PDF's page: A4 portrait with the margins the toolkit gives a printer that reports none of
// its own, but a top margin of kLeastMarginMm; at the printers' resolution.
QPageLayout PdfPageLayout();
inline constexpr int kPdfResolution = 1200;

// The printers installed, the default first and then the others in the system's order.
InstalledPrinters InstalledPrinterList();

class QPrinterService final : public PrinterService {
 public:
  // The printer the choice names, or the default printer when it names none, asked for the
  // copies chosen. Throws PrinterError when that printer is not installed (none at all, when
  // there is no default printer).
  static std::unique_ptr<QPrinterService> Printer(const PrinterChoice& choice);
  // `title` becomes the document's title. The file is PDF/A-1b; given an identity, its XMP
  // metadata carries it too (XmpPacket.h), for reading the assessment back, else it is the
  // toolkit's own. Throws PrinterError when the file may not be written (a protected file, a
  // folder of that name) or none can be made in the folder of `path`.
  static std::unique_ptr<QPrinterService> PdfFile(const QString& path, const QString& title,
                                                  const PdfIdentity& identity = PdfIdentity(),
                                                  const QPageLayout& layout = PdfPageLayout(),
                                                  int resolution = kPdfResolution);
  static std::unique_ptr<QPrinterService> Preview(QPrinter& printer);
  // A QPrinter set up as DefaultPrinter sets up its own, for the preview window. Throws
  // PrinterError when there is no default printer.
  static std::unique_ptr<QPrinter> NewDefaultPrinter();

  ~QPrinterService() override;

  int PageWidth() override;
  int PageHeight() override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  Canvas& canvas() override;

  // Ends the documents that share one file or job: the PDF is then moved into place, the job the
  // preview prints handed to the printer. Nothing for the default printer, whose documents each
  // end with EndDoc. Without Finish, a PDF leaves no file behind.
  void Finish() override;

 private:
  enum class Target { Printer, PdfFile, Preview };

  QPrinterService(Target target, QPagedPaintDevice& device, QPrinter* printer);

  [[noreturn]] void Fail(const QString& what) const;
  int CheckedSize(int pixels) const;
  bool Joined() const { return target_ != Target::Printer; }
  void EndPrinterJob();
  void CommitPdf();
  // Sets the PDF's XMP packet, just before painting begins.
  void GiveThePdfItsMetadata();

  Target target_;
  std::unique_ptr<QPrinter> ownPrinter_;  // the default printer's
  std::unique_ptr<QSaveFile> pdfFile_;    // the PDF's, discarded unless Finish commits it
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QPagedPaintDevice& device_;
  QPrinter* printer_;  // the printer's and the preview's; none for the PDF
  QPainter painter_;
  std::unique_ptr<QPainterCanvas> canvas_;  // made at the first document, kept for the next
  QString pdfPath_;                         // the file written, where the chosen path's links lead
  QString pdfTitle_;
  PdfIdentity pdfIdentity_;
};

}  // namespace platform
