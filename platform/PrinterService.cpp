#include "platform/PrinterService.h"

#include <dlfcn.h>

#include <QPainter>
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

// The system's default printer at its own resolution. One QPainter serves every document, so the
// canvas keeps its font, pen and brush from one document to the next.
class DefaultPrinter final : public PrinterService {
 public:
  explicit DefaultPrinter(const QPrinterInfo& info)
      : name_(info.printerName()), printer_(info, QPrinter::HighResolution) {
    // The documents choose their own colours; a printer left at its grey default would turn the
    // colour diagram into shades of grey.
    printer_.setColorMode(QPrinter::Color);
  }

  ~DefaultPrinter() override {
    if (painter_.isActive())
      painter_.end();
  }

  int PageWidth() override { return CheckedSize(printer_.width()); }
  int PageHeight() override { return CheckedSize(printer_.height()); }

  void BeginDoc() override {
    if (painter_.isActive())
      Fail(QStringLiteral("já está imprimindo outro documento"));
    if (!painter_.begin(&printer_)) {
      // Most often the print file could not be made: then the folder is the one to name.
      const QString folder = PrintFileFolder();
      if (!CanCreateFileIn(folder)) {
        throw PrinterError(
            Utf8(QStringLiteral(
                     "Não foi possível gravar o arquivo de impressão na pasta \u201c%1\u201d. "
                     "Verifique se a pasta existe, se há espaço livre no disco e se é "
                     "permitido gravar nela.")
                     .arg(folder)));
      }
      Fail(QStringLiteral("não pôde iniciar a impressão"));
    }
    if (!canvas_)
      canvas_ = std::make_unique<QPainterCanvas>(painter_);
  }

  void NewPage() override {
    if (!painter_.isActive() || !printer_.newPage())
      Fail(QStringLiteral("não pôde passar para uma nova página"));
  }

  void EndDoc() override {
    if (!painter_.isActive())
      return;
    const bool ended = painter_.end();
    if (!ended || printer_.printerState() == QPrinter::Error || SchedulerRefusedLastJob())
      Fail(
          QStringLiteral("não pôde concluir a impressão. Verifique se ela está ligada e aceitando "
                         "trabalhos"));
  }

  Canvas& canvas() override {
    if (!canvas_)
      Fail(QStringLiteral("não tem documento aberto"));
    return *canvas_;
  }

 private:
  [[noreturn]] void Fail(const QString& what) const {
    throw PrinterError(Utf8(QStringLiteral("A impressora \u201c%1\u201d %2.").arg(name_, what)));
  }

  int CheckedSize(int pixels) const {
    if (pixels <= 0)
      Fail(QStringLiteral("não informou o tamanho da página"));
    return pixels;
  }

  QString name_;
  QPrinter printer_;
  QPainter painter_;
  std::unique_ptr<QPainterCanvas> canvas_;  // made at the first document, kept for the next
};

}  // namespace

void PrintDocument(PrinterService& printer, const std::function<void()>& draw) {
  printer.BeginDoc();
  try {
    draw();
  } catch (...) {
    try {
      printer.EndDoc();
    } catch (const PrinterError&) {
      // The drawing failure is the one to report.
    }
    throw;
  }
  printer.EndDoc();
}

std::unique_ptr<PrinterService> OpenDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    throw PrinterError(
        "Nenhuma impressora padrão está disponível. Instale uma impressora ou escolha uma como "
        "padrão do sistema e tente novamente.");
  }
  return std::make_unique<DefaultPrinter>(info);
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
