#include "platform/DisplayedLineCounter.h"

#include <algorithm>
#include <utility>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include "platform/MemoLines.h"

namespace platform {

// Kept up to date by the counts themselves as they come and go, a paragraph removed from the
// document taking its count with it; shared with them, as the document frees them last.
struct LineTally {
  int lines = 0;
  int paragraphs = 0;
};

namespace {

// A paragraph's count, kept with the paragraph in the document (which owns and frees it).
// kEdited marks a paragraph edited since its count that the memo may already have laid out.
constexpr int kEdited = -1;
struct LineCount final : QTextBlockUserData {
  LineCount(int n, std::shared_ptr<LineTally> sums) : lines(n), tally(std::move(sums)) {
    if (lines != kEdited) {
      tally->lines += lines;
      ++tally->paragraphs;
    }
  }
  ~LineCount() override {
    if (lines != kEdited) {
      tally->lines -= lines;
      --tally->paragraphs;
    }
  }
  LineCount(const LineCount&) = delete;
  LineCount& operator=(const LineCount&) = delete;

  const int lines;
  const std::shared_ptr<LineTally> tally;
};

int KnownLines(const QTextBlock& block) {
  const auto* known = static_cast<const LineCount*>(block.userData());
  return known ? known->lines : kEdited;
}

// Tab stops as a layout sets them: a distance that is not positive means the default one.
qreal TabStopDistance(const QTextOption& option) {
  constexpr qreal kDefaultTabStop = 80;
  return option.tabStopDistance() > 0 ? option.tabStopDistance() : kDefaultTabStop;
}

// The longest stretch of counting while the program waits for input.
constexpr int kIdleSliceMs = 4;

}  // namespace

DisplayedLineCounter::DisplayedLineCounter(QPlainTextEdit& memo)
    : memo_(memo), idle_(new QTimer(&memo)), tally_(std::make_shared<LineTally>()) {
  changes_ = QObject::connect(
      memo.document(), &QTextDocument::contentsChange, &memo,
      [this](int position, int /*removed*/, int added) { Forget(position, added); });
  idle_->setObjectName(QString::fromLatin1(kIdleTimerName));
  idle_->setSingleShot(true);
  QObject::connect(idle_, &QTimer::timeout, &memo, [this] { CountWhileIdle(); });
}

DisplayedLineCounter::~DisplayedLineCounter() {
  QObject::disconnect(changes_);
}

void DisplayedLineCounter::Forget(int position, int added) {
  // The paragraphs the change touched, as they are now (merged or split ones included).
  QTextDocument* document = memo_.document();
  const QTextBlock first = document->findBlock(position);
  const QTextBlock last = document->findBlock(position + added);
  // An edit inside one paragraph is laid out by the memo at once; the paragraphs of a larger
  // change (a text loaded, pasted or split) are laid out when shown, so they are wrapped here,
  // while the program waits for input if nothing asks sooner. Asking for the memo's layout of
  // each would make one for every paragraph.
  const bool inOneParagraph = first == last;
  uncountedFrom_ = std::min(uncountedFrom_, first.position());
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    block.setUserData(inOneParagraph ? new LineCount(kEdited, tally_) : nullptr);
    if (block == last)
      break;
  }
  if (!inOneParagraph)
    idle_->start(0);
}

void DisplayedLineCounter::FollowLayout() {
  const int width = MemoTextWidth(memo_);
  const QFont font = memo_.font();
  if (width == width_ && font == font_)
    return;
  width_ = width;
  font_ = font;
  const QTextOption option = memo_.document()->defaultTextOption();
  memoBreaksAlike_ = memo_.lineWrapMode() == QPlainTextEdit::WidgetWidth &&
                     option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere &&
                     option.flags() == QTextOption::Flags() &&
                     TabStopDistance(option) == TabStopDistance(QTextOption()) &&
                     option.tabs().isEmpty() && memo_.document()->defaultFont() == font_;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
    block.setUserData(nullptr);
  uncountedFrom_ = 0;
}

bool DisplayedLineCounter::AllCounted() const {
  return tally_->paragraphs == memo_.document()->blockCount();
}

const QTextLayout* DisplayedLineCounter::MemoLayoutOf(const QTextBlock& block) const {
  if (!memoBreaksAlike_)
    return nullptr;
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0)
    return nullptr;  // not laid out since the change
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  if (last.textStart() + last.textLength() != block.length() - 1 ||
      layout->lineAt(0).width() != width_)
    return nullptr;  // laid out for another text or another width
  return layout;
}

int DisplayedLineCounter::LinesOf(QTextBlock& block) {
  int lines = KnownLines(block);
  if (lines != kEdited)
    return lines;
  const bool edited = block.userData() != nullptr;
  if (const QTextLayout* layout = edited ? MemoLayoutOf(block) : nullptr)
    lines = layout->lineCount();
  else
    lines = WrapOneLine(block.text(), font_, width_, 0).lines;
  block.setUserData(new LineCount(lines, tally_));  // owned by the document from here on
  return lines;
}

int DisplayedLineCounter::Lines() {
  FollowLayout();
  if (AllCounted())
    return tally_->lines;
  int lines = 0;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
    lines += LinesOf(block);
  return lines;
}

int DisplayedLineCounter::LinesBefore(const QTextBlock& until) {
  FollowLayout();
  QTextDocument* document = memo_.document();
  int lines = 0;
  if (AllCounted() && until.isValid() && until.blockNumber() > document->blockCount() / 2) {
    // Nearer the end: the whole less the paragraphs from the given one on.
    for (QTextBlock block = until; block.isValid(); block = block.next())
      lines += LinesOf(block);
    return tally_->lines - lines;
  }
  for (QTextBlock block = document->begin(); block.isValid() && block != until;
       block = block.next())
    lines += LinesOf(block);
  return lines;
}

int DisplayedLineCounter::LineWithin(const QTextBlock& constBlock, int positionInBlock) {
  FollowLayout();
  QTextBlock block = constBlock;
  if (const QTextLayout* layout = MemoLayoutOf(block)) {
    int line = 0;
    for (int i = 1; i < layout->lineCount() && layout->lineAt(i).textStart() <= positionInBlock;
         ++i)
      line = i;
    block.setUserData(new LineCount(layout->lineCount(), tally_));
    return line;
  }
  const WrappedLine wrapped = WrapOneLine(block.text(), font_, width_, positionInBlock);
  block.setUserData(new LineCount(wrapped.lines, tally_));
  return wrapped.lineOfPosition;
}

bool DisplayedLineCounter::CountFor(int milliseconds) {
  FollowLayout();
  QElapsedTimer slice;
  slice.start();
  QTextBlock block = memo_.document()->findBlock(uncountedFrom_);
  for (; block.isValid() && !AllCounted(); block = block.next()) {
    if (KnownLines(block) == kEdited) {
      LinesOf(block);
      if (slice.elapsed() >= milliseconds)
        break;
    }
  }
  if (AllCounted()) {
    uncountedFrom_ = memo_.document()->characterCount();
    return true;
  }
  // From the next paragraph on; from the start if the paragraphs after were all counted already.
  uncountedFrom_ = block.isValid() && block.next().isValid() ? block.next().position() : 0;
  idle_->start(0);  // the rest after the events that came in meanwhile
  return false;
}

void DisplayedLineCounter::CountWhileIdle() {
  if (CountFor(kIdleSliceMs) && allCounted_)
    allCounted_();
}

}  // namespace platform
