#include "platform/PdfText.h"

#include <algorithm>
#include <memory>
#include <vector>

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

// The document at path when it is a readable PDF.
std::unique_ptr<Poppler::Document> LoadPdf(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || !StartsAsPdf(file))
    return nullptr;
  file.close();
  Poppler::setDebugErrorFunction(Quiet, QVariant());
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
  if (!document || document->isLocked())
    return nullptr;
  return document;
}

// A value lies beside its label when their boxes share a line: its middle within the label's
// height. It starts within kLargestLeadingGap label heights of the label and ends where a gap
// wider than kLargestWordGap of its own heights opens, before the next column's text.
constexpr double kLargestLeadingGap = 6.0;
constexpr double kLargestWordGap = 2.0;

QString ValueBeside(const std::vector<std::unique_ptr<Poppler::TextBox>>& words,
                    const QStringList& label) {
  for (std::size_t first = 0; first + label.size() <= words.size(); ++first) {
    bool matches = true;
    for (qsizetype w = 0; w < label.size() && matches; ++w)
      matches = words[first + static_cast<std::size_t>(w)]->text() == label[w];
    if (!matches)
      continue;
    const QRectF at = words[first + static_cast<std::size_t>(label.size()) - 1]->boundingBox();
    std::vector<const Poppler::TextBox*> beside;
    for (const auto& word : words) {
      const QRectF box = word->boundingBox();
      if (box.left() >= at.right() && box.center().y() >= at.top() &&
          box.center().y() <= at.bottom())
        beside.push_back(word.get());
    }
    std::sort(beside.begin(), beside.end(), [](const auto* a, const auto* b) {
      return a->boundingBox().left() < b->boundingBox().left();
    });
    QStringList value;
    double right = at.right();
    for (const Poppler::TextBox* word : beside) {
      const QRectF box = word->boundingBox();
      const double gap = box.left() - right;
      if (value.isEmpty() ? gap > kLargestLeadingGap * at.height()
                          : gap > kLargestWordGap * box.height())
        break;
      value.append(word->text());
      right = box.right();
    }
    return value.join(QLatin1Char(' '));
  }
  return QString();
}

}  // namespace

QStringList ReadPdfLabelledValues(const QString& path, const QStringList& labels) {
  QStringList values;
  for (qsizetype i = 0; i < labels.size(); ++i)
    values.append(QString());
  const std::unique_ptr<Poppler::Document> document = LoadPdf(path);
  if (!document || document->numPages() < 1)
    return values;
  const std::unique_ptr<Poppler::Page> page = document->page(0);
  if (!page)
    return values;
  const std::vector<std::unique_ptr<Poppler::TextBox>> words = page->textList();
  for (qsizetype i = 0; i < labels.size(); ++i)
    values[i] = ValueBeside(words, labels[i].split(QLatin1Char(' '), Qt::SkipEmptyParts));
  return values;
}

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
