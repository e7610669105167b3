#include "platform/DisplayedLineCounter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

#include "platform/MemoLines.h"

namespace platform {
namespace {

// A paragraph's count, kept with the paragraph in the document (which owns and frees it).
struct LineCount final : QTextBlockUserData {
  explicit LineCount(int n) : lines(n) {}
  int lines;
};

}  // namespace

DisplayedLineCounter::DisplayedLineCounter(QPlainTextEdit& memo) : memo_(memo) {
  changes_ = QObject::connect(
      memo.document(), &QTextDocument::contentsChange, &memo,
      [this](int position, int /*removed*/, int added) { Forget(position, added); });
}

DisplayedLineCounter::~DisplayedLineCounter() {
  QObject::disconnect(changes_);
}

void DisplayedLineCounter::Forget(int position, int added) {
  // The paragraphs the change touched, as they are now (merged or split ones included).
  QTextDocument* document = memo_.document();
  const QTextBlock last = document->findBlock(position + added);
  for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
    block.setUserData(nullptr);
    if (block == last)
      break;
  }
}

void DisplayedLineCounter::FollowLayout() {
  const int width = MemoTextWidth(memo_);
  const QFont font = memo_.font();
  if (width == width_ && font == font_)
    return;
  width_ = width;
  font_ = font;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
    block.setUserData(nullptr);
}

int DisplayedLineCounter::LinesOf(QTextBlock& block) const {
  if (const auto* known = static_cast<const LineCount*>(block.userData()))
    return known->lines;
  const int lines = static_cast<int>(WrapLines({block.text()}, font_, width_).size());
  block.setUserData(new LineCount(lines));  // owned by the document from here on
  return lines;
}

int DisplayedLineCounter::Lines() {
  FollowLayout();
  int lines = 0;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
    lines += LinesOf(block);
  return lines;
}

int DisplayedLineCounter::LinesBefore(const QTextBlock& until) {
  FollowLayout();
  int lines = 0;
  for (QTextBlock block = memo_.document()->begin(); block.isValid() && block != until;
       block = block.next())
    lines += LinesOf(block);
  return lines;
}

}  // namespace platform
