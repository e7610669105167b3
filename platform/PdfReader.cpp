// The PDF reader module: the part of reading a PDF that needs poppler, loaded by
// platform/PdfText.cpp when a PDF is first read, so that starting the program does not load
// poppler and the libraries it brings (about sixteen of them). Its entry points have C names for
// QLibrary::resolve; the program and the module are built together, so they share the Qt types
// they pass. A document opened here is used by one thread at a time, the one that opened it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <poppler-qt6.h>

#include <QLatin1Char>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

// A PDF opened for reading.
struct OdontoriscoPdf {
  std::unique_ptr<Poppler::Document> document;
};

namespace {

// Poppler reports a damaged file's faults on the standard error, with parts of the file; the
// outcome is all that is needed here.
void Quiet(const QString&, const QVariant&) {}

// One word of a page, with its box in points.
struct Word {
  QString text;
  QRectF box;
};

std::vector<Word> WordsOf(const Poppler::Page& page) {
  std::vector<Word> words;
  for (const std::unique_ptr<Poppler::TextBox>& box : page.textList())
    words.push_back({box->text(), box->boundingBox()});
  return words;
}

// How the words of a labelled value lie, in its own line heights (a word's box is one line of its
// face high):
// - the value's first word starts within kLargestLeadingGap of its label's line heights right
//   of the label, its middle within the label's height;
// - the words of one printed line have the same face and size and stand on the same line: their
//   tops and heights agree within kSameLine, and blanks part them, no gap wider than
//   kLargestWordGap (a blank is about a quarter of a line; the texts around a value keep a
//   clearance of their own, and stand on other lines or in other sizes);
// - a value wrapped at its words goes on below, each line starting where the first did (within
//   kSameColumn) and one line height lower (between kLeastPitch and kLargestPitch): the next
//   label's row is about two line heights lower.
constexpr double kLargestLeadingGap = 6.0;
constexpr double kSameLine = 0.05;
constexpr double kLargestWordGap = 0.5;
constexpr double kSameColumn = 0.1;
constexpr double kLeastPitch = 0.8;
constexpr double kLargestPitch = 1.4;

bool SameLine(const QRectF& a, const QRectF& b) {
  const double h = a.height();
  return std::abs(a.top() - b.top()) <= kSameLine * h &&
         std::abs(a.height() - b.height()) <= kSameLine * h;
}

// The words of the printed line that starts with `first`, left to right.
QStringList LineFrom(const std::vector<Word>& words, const Word& first) {
  QStringList line{first.text};
  QRectF end = first.box;
  for (;;) {
    const Word* next = nullptr;
    for (const Word& word : words) {
      const double gap = word.box.left() - end.right();
      // A word's box may overlap the one before by a hair.
      if (!SameLine(first.box, word.box) || gap < -kSameLine * end.height() ||
          gap > kLargestWordGap * end.height() || word.box.left() <= end.left())
        continue;
      if (next == nullptr || word.box.left() < next->box.left())
        next = &word;
    }
    if (next == nullptr)
      return line;
    line.append(next->text);
    end = next->box;
  }
}

// The first word of the line below the one that starts with `above`, as a wrapped value goes on.
const Word* NextLineStart(const std::vector<Word>& words, const Word& above) {
  const double h = above.box.height();
  for (const Word& word : words) {
    const double pitch = word.box.top() - above.box.top();
    if (std::abs(word.box.left() - above.box.left()) <= kSameColumn * h &&
        std::abs(word.box.height() - h) <= kSameLine * h && pitch >= kLeastPitch * h &&
        pitch <= kLargestPitch * h)
      return &word;
  }
  return nullptr;
}

// Where the label's words stand in a row: the box of its last word, at its topmost place (the
// identification stands above the comments, which may repeat a label's words); none when absent.
std::optional<QRectF> LabelAt(const std::vector<Word>& words, const QStringList& label) {
  std::optional<QRectF> at;
  const std::size_t count = static_cast<std::size_t>(label.size());
  for (std::size_t first = 0; count > 0 && first + count <= words.size(); ++first) {
    bool matches = true;
    for (std::size_t w = 0; w < count && matches; ++w)
      matches = words[first + w].text == label[static_cast<qsizetype>(w)];
    if (matches && (!at || words[first + count - 1].box.top() < at->top()))
      at = words[first + count - 1].box;
  }
  return at;
}

// The value printed beside the label: its whole block, the words of its wrapped lines joined by
// one blank, and nothing of the texts around it; empty when there is none.
QString BlockBeside(const std::vector<Word>& words, const QRectF& at) {
  const Word* first = nullptr;
  for (const Word& word : words) {
    const QRectF& box = word.box;
    if (box.left() >= at.right() && box.center().y() >= at.top() &&
        box.center().y() <= at.bottom() &&
        box.left() - at.right() <= kLargestLeadingGap * at.height() &&
        (first == nullptr || box.left() < first->box.left()))
      first = &word;
  }
  QStringList value;
  for (const Word* start = first; start != nullptr; start = NextLineStart(words, *start))
    value += LineFrom(words, *start);
  return value.join(QLatin1Char(' '));
}

}  // namespace

// The PDF at path, when it is a readable, unlocked PDF; else null.
extern "C" OdontoriscoPdf* OdontoriscoPdfOpen(const QString* path) {
  Poppler::setDebugErrorFunction(Quiet, QVariant());
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(*path);
  if (!document || document->isLocked())
    return nullptr;
  return new OdontoriscoPdf{std::move(document)};
}

extern "C" void OdontoriscoPdfClose(OdontoriscoPdf* pdf) {
  delete pdf;
}

extern "C" int OdontoriscoPdfPageCount(const OdontoriscoPdf* pdf) {
  return pdf->document->numPages();
}

// The document's XMP metadata packet, empty when it has none.
extern "C" void OdontoriscoPdfMetadata(const OdontoriscoPdf* pdf, QString* xmp) {
  *xmp = pdf->document->metadata();
}

// The text of the page (from 0) in reading order; false when the page cannot be read.
extern "C" bool OdontoriscoPdfPageText(const OdontoriscoPdf* pdf, int page, QString* text) {
  const std::unique_ptr<Poppler::Page> p = pdf->document->page(page);
  if (!p)
    return false;
  *text = p->text(QRectF());
  return true;
}

// Beside each label on the page (from 0), the value printed there (see BlockBeside), and whether
// the page prints any of the labels; false when the page cannot be read.
extern "C" bool OdontoriscoPdfLabelledValues(const OdontoriscoPdf* pdf, int page,
                                             const QStringList* labels, QStringList* values,
                                             bool* anyLabel) {
  const std::unique_ptr<Poppler::Page> p = pdf->document->page(page);
  if (!p)
    return false;
  const std::vector<Word> words = WordsOf(*p);
  values->clear();
  *anyLabel = false;
  for (const QString& label : *labels) {
    const std::optional<QRectF> at =
        LabelAt(words, label.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    *anyLabel = *anyLabel || at.has_value();
    values->append(at ? BlockBeside(words, *at) : QString());
  }
  return true;
}
