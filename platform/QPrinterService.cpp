#include "platform/QPrinterService.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "platform/QPainterCanvas.h"

namespace platform {
namespace {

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

QString Quoted(const QString& text) {
  return QStringLiteral("\u201c%1\u201d").arg(text);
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

// Whether the PDF at `path` was written to its end and is on the disk: a full disk or a failing
// write leaves it without its end-of-file marker, which the toolkit does not report.
bool CompleteOnDisk(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite) || file.size() < 64)
    return false;
  file.seek(file.size() - 16);
  if (!file.read(16).contains("%%EOF"))
    return false;
  return ::fsync(file.handle()) == 0;
}

// The permissions a new file of the user gets (what the umask leaves of rw-rw-rw-), or an
// existing file's own when it is replaced.
QFileDevice::Permissions PermissionsFor(const QString& path) {
  if (QFileInfo::exists(path))
    return QFile::permissions(path);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = 0666 & ~mask;
  QFileDevice::Permissions permissions;
  if (mode & S_IRUSR)
    permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (mode & S_IWUSR)
    permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (mode & S_IRGRP)
    permissions |= QFileDevice::ReadGroup;
  if (mode & S_IWGRP)
    permissions |= QFileDevice::WriteGroup;
  if (mode & S_IROTH)
    permissions |= QFileDevice::ReadOther;
  if (mode & S_IWOTH)
    permissions |= QFileDevice::WriteOther;
  return permissions;
}

// Why a complete draft could not be renamed to the chosen name, for the user.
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

QPageLayout PdfPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Point);
}

std::unique_ptr<QPrinter> QPrinterService::NewDefaultPrinter() {
  auto printer = std::make_unique<QPrinter>(DefaultPrinterInfo(), QPrinter::HighResolution);
  // The documents choose their own colours; a printer left at its grey default would turn the
  // colour diagram into shades of grey.
  printer->setColorMode(QPrinter::Color);
  return printer;
}

std::unique_ptr<QPrinterService> QPrinterService::DefaultPrinter() {
  std::unique_ptr<QPrinter> printer = NewDefaultPrinter();
  QPrinter& device = *printer;
  std::unique_ptr<QPrinterService> service(new QPrinterService(Target::Printer, device));
  service->ownPrinter_ = std::move(printer);
  return service;
}

std::unique_ptr<QPrinterService> QPrinterService::PdfFile(const QString& path,
                                                          const QString& title) {
  const QFileInfo target(path);
  const QString folder = target.absolutePath();
  if (!QFileInfo(folder).isDir())
    throw PrinterError(Utf8(QStringLiteral("A pasta %1 não existe.").arg(Quoted(folder))));
  // A hidden draft without the patient's name, in the same folder so that moving it into place
  // is one rename on one file system.
  auto draft = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.odontorisco-XXXXXX"));
  if (!draft->open()) {
    throw PrinterError(Utf8(QStringLiteral("Não foi possível criar um arquivo na pasta %1. "
                                           "Verifique se é permitido gravar nela e se há espaço "
                                           "livre no disco.")
                                .arg(Quoted(folder))));
  }
  draft->close();  // kept until the service goes; the toolkit writes it by its name

  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setResolution(kPdfResolution);
  printer->setPageLayout(PdfPageLayout());
  printer->setColorMode(QPrinter::Color);
  printer->setFontEmbeddingEnabled(true);
  // Archival PDF (PDF/A-1b): the clinic files these documents for years.
  printer->setPdfVersion(QPrinter::PdfVersion_A1b);
  printer->setDocName(title);
  printer->setCreator(QStringLiteral("Odontorisco"));
  printer->setOutputFileName(draft->fileName());

  QPrinter& device = *printer;
  std::unique_ptr<QPrinterService> service(new QPrinterService(Target::PdfFile, device));
  service->ownPrinter_ = std::move(printer);
  service->pdfPath_ = target.absoluteFilePath();
  service->pdfDraft_ = std::move(draft);
  return service;
}

std::unique_ptr<QPrinterService> QPrinterService::Preview(QPrinter& printer) {
  return std::unique_ptr<QPrinterService>(new QPrinterService(Target::Preview, printer));
}

QPrinterService::QPrinterService(Target target, QPrinter& printer)
    : target_(target), printer_(printer) {}

QPrinterService::~QPrinterService() {
  if (painter_.isActive())
    painter_.end();
}

int QPrinterService::PageWidth() {
  return CheckedSize(printer_.width());
}

int QPrinterService::PageHeight() {
  return CheckedSize(printer_.height());
}

void QPrinterService::BeginDoc() {
  if (painter_.isActive()) {
    if (!Joined())
      Fail(QStringLiteral("já está imprimindo outro documento"));
    // A further document of a shared file or job starts on a page of its own.
    NewPage();
    return;
  }
  if (!painter_.begin(&printer_)) {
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

void QPrinterService::NewPage() {
  if (!painter_.isActive() || !printer_.newPage())
    Fail(QStringLiteral("não pôde passar para uma nova página"));
}

void QPrinterService::EndDoc() {
  if (!Joined())
    EndPrinterJob();
}

void QPrinterService::Finish() {
  if (target_ == Target::PdfFile)
    MovePdfIntoPlace();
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
                       printer_.outputFormat() == QPrinter::NativeFormat;
  const bool ended = painter_.end();
  if (!ended || printer_.printerState() == QPrinter::Error ||
      (toPaper && SchedulerRefusedLastJob()))
    Fail(
        QStringLiteral("não pôde concluir a impressão. Verifique se ela está ligada e aceitando "
                       "trabalhos"));
}

void QPrinterService::MovePdfIntoPlace() {
  if (!painter_.isActive() || !pdfDraft_)
    Fail(QStringLiteral("não tem documento aberto"));
  const QString draft = pdfDraft_->fileName();
  const bool ended = painter_.end();
  if (!ended || printer_.printerState() == QPrinter::Error || !CompleteOnDisk(draft)) {
    throw PrinterError(
        Utf8(QStringLiteral("A gravação não chegou ao fim: o disco pode estar cheio."
                            " Libere espaço ou escolha outra pasta.")));
  }
  QFile::setPermissions(draft, PermissionsFor(pdfPath_));
  if (std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(pdfPath_).constData()) !=
      0)
    throw PrinterError(Utf8(RenameFailure(errno, pdfPath_)));
  pdfDraft_->setAutoRemove(false);  // it is the chosen file now
  pdfDraft_.reset();
  // The rename itself on the disk, too.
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
      Utf8(QStringLiteral("A impressora %1 %2.").arg(Quoted(printer_.printerName()), what)));
}

int QPrinterService::CheckedSize(int pixels) const {
  if (pixels <= 0)
    Fail(QStringLiteral("não informou o tamanho da página"));
  return pixels;
}

}  // namespace platform
