#include "platform/PdfText.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>

#include "platform/ProgramModules.h"

struct OdontoriscoPdf;  // the reader module's open document

namespace platform {
namespace {

// A PDF starts with its header within its first kilobyte, as readers allow.
bool StartsAsPdf(QFile& file) {
  return file.read(1024).contains("%PDF-");
}

// The reader module's entry points (PdfReader.cpp), loaded on first use from beside the program.
struct Reader {
  OdontoriscoPdf* (*open)(const QString* path) = nullptr;
  void (*close)(OdontoriscoPdf* pdf) = nullptr;
  int (*pageCount)(const OdontoriscoPdf* pdf) = nullptr;
  void (*metadata)(const OdontoriscoPdf* pdf, QString* xmp) = nullptr;
  bool (*pageText)(const OdontoriscoPdf* pdf, int page, QString* text) = nullptr;
  bool (*labelledValues)(const OdontoriscoPdf* pdf, int page, const QStringList* labels,
                         QStringList* values, bool* anyLabel) = nullptr;

  bool Complete() const {
    return open && close && pageCount && metadata && pageText && labelledValues;
  }
};

template <typename Entry>
void Resolve(QLibrary& module, const char* name, Entry& entry) {
  entry = reinterpret_cast<Entry>(module.resolve(name));
}

const Reader& TheReader() {
  static const Reader reader = [] {
    QLibrary module(ProgramModulePath(QStringLiteral("odontorisco_pdf")));
    Reader loaded;
    if (module.load()) {
      Resolve(module, "OdontoriscoPdfOpen", loaded.open);
      Resolve(module, "OdontoriscoPdfClose", loaded.close);
      Resolve(module, "OdontoriscoPdfPageCount", loaded.pageCount);
      Resolve(module, "OdontoriscoPdfMetadata", loaded.metadata);
      Resolve(module, "OdontoriscoPdfPageText", loaded.pageText);
      Resolve(module, "OdontoriscoPdfLabelledValues", loaded.labelledValues);
    }
    return loaded;
  }();
  return reader;
}

// What the file is before poppler is asked: Read for a file that starts as a PDF.
PdfTextStatus Precheck(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return PdfTextStatus::Unreadable;
  if (!StartsAsPdf(file))
    return PdfTextStatus::NotAPdf;
  if (!TheReader().Complete())
    return PdfTextStatus::NoReader;
  return PdfTextStatus::Read;
}

// The open document, closed when it goes.
struct OpenPdf {
  explicit OpenPdf(OdontoriscoPdf* opened) : pdf(opened) {}
  OpenPdf(const OpenPdf&) = delete;
  OpenPdf& operator=(const OpenPdf&) = delete;
  ~OpenPdf() {
    if (pdf != nullptr)
      TheReader().close(pdf);
  }
  OdontoriscoPdf* const pdf;
};

}  // namespace

PdfScan ScanPdf(const PdfScanRequest& request, PdfScanProgress& progress) {
  PdfScan scan;
  scan.status = Precheck(request.path);
  if (scan.status != PdfTextStatus::Read)
    return scan;
  const Reader& reader = TheReader();
  const OpenPdf open(reader.open(&request.path));
  if (open.pdf == nullptr) {
    scan.status = PdfTextStatus::Unreadable;
    return scan;
  }
  reader.metadata(open.pdf, &scan.metadata);
  scan.pageCount = reader.pageCount(open.pdf);
  progress.pageCount = scan.pageCount;
  bool anyText = false;
  for (int page = 0; page < scan.pageCount; ++page) {
    if (progress.stop) {
      scan.stopped = true;
      break;
    }
    QString text;
    if (!reader.pageText(open.pdf, page, &text)) {
      scan.status = PdfTextStatus::Unreadable;
      return scan;
    }
    anyText = anyText || !text.trimmed().isEmpty();
    const QStringList codes = request.codesIn ? request.codesIn(text) : QStringList();
    bool needsLabels = false;
    for (const QString& code : codes) {
      auto known = std::find_if(scan.codes.begin(), scan.codes.end(),
                                [&code](const PdfCodePage& c) { return c.code == code; });
      if (known == scan.codes.end()) {
        scan.codes.push_back({code, page, -1, QStringList()});
        known = scan.codes.end() - 1;
      }
      needsLabels = needsLabels || known->labelsPage < 0;
    }
    if (needsLabels && !request.labels.isEmpty()) {
      QStringList values;
      bool anyLabel = false;
      if (reader.labelledValues(open.pdf, page, &request.labels, &values, &anyLabel) && anyLabel) {
        for (PdfCodePage& c : scan.codes) {
          if (c.labelsPage < 0 && codes.contains(c.code)) {
            c.labelsPage = page;
            c.values = values;
          }
        }
      }
    }
    scan.pagesRead = page + 1;
    progress.pagesRead = scan.pagesRead;
  }
  for (PdfCodePage& c : scan.codes) {
    while (c.values.size() < request.labels.size())
      c.values.append(QString());
  }
  // A reading stopped early cannot tell a PDF without text.
  scan.status = anyText || scan.stopped ? PdfTextStatus::Read : PdfTextStatus::NoText;
  return scan;
}

struct PdfScanner::Run {
  PdfScanProgress progress;
  std::thread thread;
};

PdfScanner::PdfScanner(QObject* parent) : QObject(parent) {}

PdfScanner::~PdfScanner() {
  Abandon();
}

void PdfScanner::Start(const PdfScanRequest& request) {
  Abandon();
  run_ = std::make_unique<Run>();
  const int generation = ++generation_;
  Run* run = run_.get();
  run->thread = std::thread([this, run, request, generation] {
    PdfScan scan = ScanPdf(request, run->progress);
    // Back on the starting thread's event loop; dropped when the scanner is gone, and ignored
    // when the reading was abandoned meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, generation, scan = std::move(scan)] {
          if (generation != generation_ || !run_)
            return;
          run_->thread.join();
          run_.reset();
          emit Finished(scan);
        },
        Qt::QueuedConnection);
  });
}

void PdfScanner::Stop() {
  if (run_)
    run_->progress.stop = true;
}

void PdfScanner::Abandon() {
  if (!run_)
    return;
  run_->progress.stop = true;
  run_->thread.join();
  run_.reset();
  ++generation_;
}

int PdfScanner::PagesRead() const {
  return run_ ? run_->progress.pagesRead.load() : 0;
}

int PdfScanner::PageCount() const {
  return run_ ? run_->progress.pageCount.load() : 0;
}

QString PdfTextProblem(PdfTextStatus status, const QString& path) {
  const QString name = QStringLiteral("\u201c%1\u201d").arg(QFileInfo(path).fileName());
  switch (status) {
    case PdfTextStatus::Read:
      return QString();
    case PdfTextStatus::Unreadable:
      return QStringLiteral(
                 "O arquivo %1 não pôde ser lido. Verifique se ele existe, se é permitido lê-lo "
                 "e se não está danificado ou protegido por senha.")
          .arg(name);
    case PdfTextStatus::NotAPdf:
      return QStringLiteral("O arquivo %1 não é um PDF.").arg(name);
    case PdfTextStatus::NoText:
      return QStringLiteral("O PDF %1 não contém texto.").arg(name);
    case PdfTextStatus::NoReader:
      return QStringLiteral(
          "Esta instalação do Odontorisco não consegue ler PDFs: falta o seu "
          "módulo de leitura (lib/odontorisco/odontorisco_pdf.so). Reinstale o "
          "programa.");
  }
  return QString();
}

}  // namespace platform
