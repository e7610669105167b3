#include "app/dialogs/Tsmcode.h"

#include <algorithm>
#include <cstdint>

#include <QKeyEvent>
#include <QLatin1Char>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/MemoLines.h"
#include "report/CommentPages.h"

TSMemo::TSMemo(QWidget* parent) : QPlainTextEdit(parent) {
  lineCounter_.OnAllCounted([this] { emit LinesCounted(this); });
}

QStringList TSMemo::Lines() const {
  QStringList lines = platform::DisplayedLines(*this);
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  return lines;
}

void TSMemo::SetLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QLatin1Char('\n');
  }
  setPlainText(text);
}

int TSMemo::LineCount() const {
  const int lines = lineCounter_.Lines();
  // A last paragraph that is empty is the one displayed line Lines() leaves out.
  return document()->lastBlock().text().isEmpty() ? lines - 1 : lines;
}

int TSMemo::PrintedLineCount() const {
  QTextBlock last = document()->lastBlock();
  while (last.isValid() && !ShowsText(last.text()))
    last = last.previous();
  if (!last.isValid())
    return 0;
  const QTextBlock next = last.next();
  const int upToLast = next.isValid() ? lineCounter_.LinesBefore(next) : lineCounter_.Lines();
  // A paragraph ending in blanks or control characters may break them onto displayed lines of
  // their own, which print nothing; only then is it wrapped here.
  const QString text = last.text();
  if (text.back().unicode() > u' ')
    return upToLast;
  const QStringList displayed = platform::WrapLines({text}, font(), platform::MemoTextWidth(*this));
  return upToLast - static_cast<int>(displayed.size()) + PrintedCommentLines(displayed);
}

std::int16_t TSMemo::CaretLine() {
  return CaretLine(textCursor().selectionStart());
}

std::int16_t TSMemo::CaretLine(int position) {
  const int caret = std::clamp(position, 0, document()->characterCount() - 1);
  const QTextBlock caretBlock = document()->findBlock(caret);
  // The caret's paragraph first: once it is counted, the lines before it come from the total.
  const int within = lineCounter_.LineWithin(caretBlock, caret - caretBlock.position());
  const int line = lineCounter_.LinesBefore(caretBlock) + within;
  // The field is 16 bits wide: a caret beyond its range reads as the last line it can hold.
  caretLine_ = static_cast<std::int16_t>(std::min(line, int{INT16_MAX}));
  return caretLine_;
}

void TSMemo::scrollContentsBy(int dx, int dy) {
  QPlainTextEdit::scrollContentsBy(dx, dy);
  if (dy != 0)
    emit VScroll(this);
  if (dx != 0)
    emit HScroll(this);
}

void TSMemo::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  emit KeyUp(this, event->key(), event->modifiers());
}
