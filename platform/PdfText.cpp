#include "platform/PdfText.h"

#include <memory>

#include <poppler-qt6.h>

#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

// A PDF starts with its header within its first kilobyte, as readers allow.
bool StartsAsPdf(QFile& file) {
  return file.read(1024).contains("%PDF-");
}

// Poppler reports a damaged file's faults on the standard error, with parts of the file; the
// outcome is all that is needed here.
void Quiet(const QString&, const QVariant&) {}

}  // namespace

PdfText ReadPdfText(const QString& path) {
  PdfText result;
  {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
      return result;  // Unreadable
    if (!StartsAsPdf(file)) {
      result.status = PdfTextStatus::NotAPdf;
      return result;
    }
  }
  Poppler::setDebugErrorFunction(Quiet, QVariant());
  const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
  if (!document || document->isLocked())
    return result;  // Unreadable
  for (int i = 0; i < document->numPages(); ++i) {
    const std::unique_ptr<Poppler::Page> page = document->page(i);
    if (!page)
      return result;
    if (i > 0)
      result.text += QLatin1Char('\n');
    result.text += page->text(QRectF());
  }
  result.status = result.text.trimmed().isEmpty() ? PdfTextStatus::NoText : PdfTextStatus::Read;
  return result;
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
  }
  return QString();
}

}  // namespace platform
