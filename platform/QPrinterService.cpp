#include "platform/QPrinterService.h"

#include <algorithm>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include "platform/FileNames.h"
#include "platform/QPainterCanvas.h"
#include "platform/SaveTarget.h"
#include "platform/XmpPacket.h"

namespace platform {
namespace {

const QString kPdfCreator = QStringLiteral("Odontorisco");

// Qt's CUPS print engine hands the finished document to the scheduler but does not report a
// refusal (a queue that rejects jobs, for one): QPainter::end() still succeeds. The
// CUPS client library keeps the status of the last request of this thread, so ask it right
// after the job was handed over. Found in the copy of the library that Qt's print support has
// already loaded; without one (another print system) there is nothing to ask.
bool SchedulerRefusedLastJob() {
  void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr)
    return false;
  using LastError = int (*)();
  const auto lastError = reinterpret_cast<LastError>(dlsym(library, "cupsLastError"));
  const bool refused = lastError != nullptr && lastError() >= 0x0400;  // IPP client/server errors
  dlclose(library);
  return refused;
}

std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// Qt's CUPS print engine first writes the document into a file of the print system's temporary
// folder, which is TMPDIR when that is set and /tmp otherwise, and hands that file to the
// scheduler when the document ends.
QString PrintFileFolder() {
  if (!qEnvironmentVariableIsSet("TMPDIR"))
    return QStringLiteral("/tmp");
  const QString folder = qEnvironmentVariable("TMPDIR");
  return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// Whether a file can be made in the folder; the empty probe goes again at once.
bool CanCreateFileIn(const QString& folder) {
  QTemporaryFile probe(folder + QStringLiteral("/odontorisco-XXXXXX"));
  return probe.open();
}

QPrinterInfo DefaultPrinterInfo() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    throw PrinterError(
        "Nenhuma impressora padrão está disponível. Instale uma impressora ou escolha uma como "
        "padrão do sistema e tente novamente.");
  }
  return info;
}

// The printer the choice names, else the default one.
QPrinterInfo ChosenPrinterInfo(const PrinterChoice& choice) {
  if (choice.printer.isEmpty())
    return DefaultPrinterInfo();
  const QPrinterInfo info = QPrinterInfo::printerInfo(choice.printer);
  if (info.isNull()) {
    throw PrinterError(Utf8(QStringLiteral("A impressora %1 não está mais instalada. Escolha "
                                           "outra impressora e tente novamente.")
                                .arg(Quoted(choice.printer))));
  }
  return info;
}

// Why a complete file could not be given the chosen name, for the user.
QString RenameFailure(int error, const QString& path) {
  const QString name = Quoted(QFileInfo(path).fileName());
  switch (error) {
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return QStringLiteral(
                 "O sistema de arquivos não aceita o nome %1. Escolha um nome mais curto ou sem "
                 "caracteres especiais.")
          .arg(name);
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
      return QStringLiteral("Já existe uma pasta chamada %1. Escolha outro nome.").arg(name);
    case EACCES:
    case EPERM:
    case EROFS:
      return QStringLiteral("Não é permitido gravar o arquivo %1 nessa pasta.").arg(name);
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("O disco não tem espaço livre para o arquivo %1.").arg(name);
    default:
      return QStringLiteral("O arquivo %1 não pôde ser gravado (erro %2 do sistema).")
          .arg(name)
          .arg(error);
  }
}

}  // namespace

namespace {

// The least margins of every document's page, in points: kLeastMarginMm at the top, where the
// titles stand at the top of the printable area, and a little more than the toolkit's usual 10
// points at the right, where the score table and the settings end less than kLeastMarginMm from
// the printable area's edge. The documents keep their other texts clear of the edges themselves.
QMarginsF AtLeastTheLeastMargins(const QMarginsF& points) {
  constexpr double kPointsPerMm = 72 / 25.4;
  return QMarginsF(points.left(), std::max(points.top(), kLeastMarginMm * kPointsPerMm),
                   std::max(points.right(), 12.0), points.bottom());
}

// A printer set up for the documents.
std::unique_ptr<QPrinter> NewPrinter(const QPrinterInfo& info) {
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  // The documents choose their own colours; a printer left at its grey default would turn the
  // colour diagram into shades of grey.
  printer->setColorMode(QPrinter::Color);
  // Whatever the printer's own margins, at least the least ones, as on the PDF's page.
  printer->setPageMargins(AtLeastTheLeastMargins(printer->pageLayout().margins(QPageLayout::Point)),
                          QPageLayout::Point);
  return printer;
}

}  // namespace

QPageLayout PdfPageLayout() {
  // The margins the toolkit gives a printer that reports none of its own, raised to the least.
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     AtLeastTheLeastMargins(QMarginsF(10, 10, 10, 10)), QPageLayout::Point);
}

InstalledPrinters InstalledPrinterList() {
  InstalledPrinters installed{QPrinterInfo::availablePrinterNames(),
                              QPrinterInfo::defaultPrinterName()};
  if (installed.names.removeOne(installed.defaultPrinter))
    installed.names.prepend(installed.defaultPrinter);
  else
    installed.defaultPrinter.clear();
  return installed;
}

std::unique_ptr<QPrinter> QPrinterService::NewDefaultPrinter() {
  return NewPrinter(DefaultPrinterInfo());
}

std::unique_ptr<QPrinterService> QPrinterService::Printer(const PrinterChoice& choice) {
  std::unique_ptr<QPrinter> printer = NewPrinter(ChosenPrinterInfo(choice));
  // Each document is one job; its copies are the printer's to make, each copy whole.
  printer->setCopyCount(choice.copies);
  printer->setCollateCopies(true);
  QPrinter& device = *printer;
  std::unique_ptr<QPrinterService> service(new QPrinterService(Target::Printer, device, &device));
  service->ownPrinter_ = std::move(printer);
  return service;
}

std::unique_ptr<QPrinterService> QPrinterService::PdfFile(const QString& path, const QString& title,
                                                          const PdfIdentity& identity,
                                                          const QPageLayout& layout,
                                                          int resolution) {
  const QString target = SaveTargetOf(path);
  const QString folder = QFileInfo(target).absolutePath();
  if (!QFileInfo(folder).isDir())
    throw PrinterError(Utf8(QStringLiteral("A pasta %1 não existe.").arg(Quoted(folder))));
  if (const QString refusal = SaveTargetRefusal(path, target); !refusal.isEmpty())
    throw PrinterError(Utf8(refusal));
  // Written into a file without a name where the system offers one, and otherwise never in
  // place of the existing file: the chosen name appears only on a complete file.
  auto file = std::make_unique<QSaveFile>(target);
  file->setDirectWriteFallback(false);
  if (!file->open(QIODevice::WriteOnly)) {
    throw PrinterError(Utf8(QStringLiteral("Não foi possível criar um arquivo na pasta %1. "
                                           "Verifique se é permitido gravar nela e se há espaço "
                                           "livre no disco.")
                                .arg(Quoted(folder))));
  }
  auto writer = std::make_unique<QPdfWriter>(file.get());
  writer->setResolution(resolution);
  writer->setPageLayout(layout);
  // The packet's title and the document information's are one text (XmpPacket.h).
  const QString documentTitle = XmlCharacters(title);
  writer->setTitle(documentTitle);
  writer->setCreator(kPdfCreator);
  // Archival PDF (PDF/A-1b, fonts embedded): the clinic files these documents for years.
  writer->setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);

  QPdfWriter& device = *writer;
  std::unique_ptr<QPrinterService> service(new QPrinterService(Target::PdfFile, device, nullptr));
  service->pdfFile_ = std::move(file);
  service->pdfWriter_ = std::move(writer);
  service->pdfPath_ = QFileInfo(target).absoluteFilePath();
  service->pdfTitle_ = documentTitle;
  service->pdfIdentity_ = identity;
  return service;
}

std::unique_ptr<QPrinterService> QPrinterService::Preview(QPrinter& printer) {
  return std::unique_ptr<QPrinterService>(new QPrinterService(Target::Preview, printer, &printer));
}

QPrinterService::QPrinterService(Target target, QPagedPaintDevice& device, QPrinter* printer)
    : target_(target), device_(device), printer_(printer) {}

QPrinterService::~QPrinterService() {
  if (painter_.isActive())
    painter_.end();
}

int QPrinterService::PageWidth() {
  return CheckedSize(device_.width());
}

int QPrinterService::PageHeight() {
  return CheckedSize(device_.height());
}

void QPrinterService::BeginDoc() {
  if (painter_.isActive()) {
    if (!Joined())
      Fail(QStringLiteral("já está imprimindo outro documento"));
    // A further document of a shared file or job starts on a page of its own.
    NewPage();
    return;
  }
  if (target_ == Target::PdfFile)
    GiveThePdfItsMetadata();
  if (!painter_.begin(&device_)) {
    if (target_ == Target::PdfFile)
      Fail(QStringLiteral("não pôde ser começado"));
    // Most often the print file could not be made: then the folder is the one to name.
    const QString folder = PrintFileFolder();
    if (!CanCreateFileIn(folder)) {
      throw PrinterError(
          Utf8(QStringLiteral("Não foi possível gravar o arquivo de impressão na pasta %1. "
                              "Verifique se a pasta existe, se há espaço livre no disco e se é "
                              "permitido gravar nela.")
                   .arg(Quoted(folder))));
    }
    Fail(QStringLiteral("não pôde iniciar a impressão"));
  }
  if (!canvas_)
    canvas_ = std::make_unique<QPainterCanvas>(painter_);
}

void QPrinterService::GiveThePdfItsMetadata() {
  if (pdfIdentity_.IsEmpty())
    return;  // the toolkit's own packet
  // The toolkit writes the document information, dated to the second, when painting begins,
  // right after this; the packet, made before, must name the same second. So it is not made in
  // the last tenth of a second.
  QDateTime now = QDateTime::currentDateTime();
  if (const int ms = now.time().msec(); ms >= 900) {
    QThread::msleep(static_cast<unsigned long>(1001 - ms));
    now = QDateTime::currentDateTime();
  }
  pdfWriter_->setDocumentXmpMetadata(
      XmpPacket({pdfTitle_, kPdfCreator, ToolkitProducer(), now}, pdfIdentity_));
}

void QPrinterService::NewPage() {
  if (!painter_.isActive() || !device_.newPage())
    Fail(QStringLiteral("não pôde passar para uma nova página"));
}

void QPrinterService::EndDoc() {
  if (!Joined())
    EndPrinterJob();
}

void QPrinterService::Finish() {
  if (target_ == Target::PdfFile)
    CommitPdf();
  else if (target_ == Target::Preview)
    EndPrinterJob();
}

Canvas& QPrinterService::canvas() {
  if (!canvas_ || !painter_.isActive())
    Fail(QStringLiteral("não tem documento aberto"));
  return *canvas_;
}

void QPrinterService::EndPrinterJob() {
  if (!painter_.isActive())
    return;
  // The preview window's pages are pictures in memory; only a job for paper reaches a scheduler.
  const bool toPaper = painter_.paintEngine() != nullptr &&
                       painter_.paintEngine()->type() != QPaintEngine::Picture &&
                       printer_->outputFormat() == QPrinter::NativeFormat;
  const bool ended = painter_.end();
  if (!ended || printer_->printerState() == QPrinter::Error ||
      (toPaper && SchedulerRefusedLastJob()))
    Fail(
        QStringLiteral("não pôde concluir a impressão. Verifique se ela está ligada e aceitando "
                       "trabalhos"));
}

void QPrinterService::CommitPdf() {
  if (!painter_.isActive() || !pdfFile_)
    Fail(QStringLiteral("não tem documento aberto"));
  const bool ended = painter_.end();
  // A write that failed (a full disk) stays failed for the rest of the file: the document's end
  // was not written, and the file is dropped.
  if (!ended || pdfFile_->error() != QFileDevice::NoError || !pdfFile_->flush()) {
    pdfFile_->cancelWriting();
    throw PrinterError(
        Utf8(QStringLiteral("A gravação de %1 não chegou ao fim: o disco pode estar cheio."
                            " Libere espaço ou escolha outra pasta.")
                 .arg(Quoted(QFileInfo(pdfPath_).fileName()))));
  }
  errno = 0;
  // On the disk, then given the chosen name in one step.
  if (!pdfFile_->commit()) {
    const int error = errno;
    throw PrinterError(Utf8(RenameFailure(error, pdfPath_)));
  }
  pdfFile_.reset();
  // The new name on the disk, too.
  const int folder = ::open(QFile::encodeName(QFileInfo(pdfPath_).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

void QPrinterService::Fail(const QString& what) const {
  if (target_ == Target::PdfFile)
    throw PrinterError(Utf8(QStringLiteral("O PDF %1 %2.").arg(Quoted(pdfPath_), what)));
  throw PrinterError(
      Utf8(QStringLiteral("A impressora %1 %2.").arg(Quoted(printer_->printerName()), what)));
}

int QPrinterService::CheckedSize(int pixels) const {
  if (pixels <= 0)
    Fail(QStringLiteral("não informou o tamanho da página"));
  return pixels;
}

}  // namespace platform
