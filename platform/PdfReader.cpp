// The PDF reader module: the part of reading a PDF's text that needs poppler, loaded by
// platform/PdfText.cpp when a PDF is first read, so that starting the program does not load
// poppler and the libraries it brings (about sixteen of them). Its two entry points have C names
// for QLibrary::resolve; the program and the module are built together, so they share the Qt
// types they pass.
#include <algorithm>
#include <memory>
#include <vector>

#include <poppler-qt6.h>

#include <QLatin1Char>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// Poppler reports a damaged file's faults on the standard error, with parts of the file; the
// outcome is all that is needed here.
void Quiet(const QString&, const QVariant&) {}

// The document at path when it is a readable, unlocked PDF.
std::unique_ptr<Poppler::Document> LoadPdf(const QString& path) {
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

// The pages' texts of the PDF at path, in reading order; false when it cannot be read.
extern "C" bool OdontoriscoPdfPageTexts(const QString* path, QStringList* pages) {
  const std::unique_ptr<Poppler::Document> document = LoadPdf(*path);
  if (!document)
    return false;
  pages->clear();
  for (int i = 0; i < document->numPages(); ++i) {
    const std::unique_ptr<Poppler::Page> page = document->page(i);
    if (!page)
      return false;
    pages->append(page->text(QRectF()));
  }
  return true;
}

// The words beside each label on the first page (see platform::ReadPdfLabelledValues); false
// when the PDF cannot be read.
extern "C" bool OdontoriscoPdfLabelledValues(const QString* path, const QStringList* labels,
                                             QStringList* values) {
  const std::unique_ptr<Poppler::Document> document = LoadPdf(*path);
  if (!document || document->numPages() < 1)
    return false;
  const std::unique_ptr<Poppler::Page> page = document->page(0);
  if (!page)
    return false;
  const std::vector<std::unique_ptr<Poppler::TextBox>> words = page->textList();
  values->clear();
  for (const QString& label : *labels)
    values->append(ValueBeside(words, label.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
  return true;
}
