#pragma once

#include <cstdint>

#include <QPlainTextEdit>
#include <QStringList>

#include "platform/DisplayedLineCounter.h"

class QKeyEvent;

// The notes memo: the toolkit's memo with notifications after each scroll of its view and with
// the index of the displayed line that holds the caret.
class TSMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TSMemo(QWidget* parent = nullptr);

  // The memo's lines as it displays them (a stored line wider than the memo broken into several),
  // without a last line that is empty.
  QStringList Lines() const;
  // How many lines Lines() holds, found without wrapping the paragraphs not edited since the last
  // count.
  int LineCount() const;
  // How many of Lines() the report prints of them (PrintedCommentLines): those up to the last
  // that shows anything, found from the same counts.
  int PrintedLineCount() const;

  // Replaces the text by the given lines, each ending with a line break, as appending them one
  // by one to an emptied memo does.
  void SetLines(const QStringList& lines);

  // The 0-based index of the displayed line holding the start of the selection; kept in the memo.
  std::int16_t CaretLine();
  // The same for the caret at the given position (a position beyond the text reads as its end).
  std::int16_t CaretLine(int position);
  std::int16_t LastCaretLine() const { return caretLine_; }

  // Counts the displayed lines not counted since the last change for about the given time at
  // most, and tells whether all are counted (LineCount and CaretLine then answer at once). The
  // rest is counted while the program waits for input, and LinesCounted follows.
  bool CountLinesFor(int milliseconds) { return lineCounter_.CountFor(milliseconds); }

 signals:
  // Emitted with the memo after the memo's own handling of a vertical / horizontal scroll.
  void VScroll(TSMemo* sender);
  void HScroll(TSMemo* sender);
  // Emitted on every key release in the memo, after the memo's own handling.
  void KeyUp(TSMemo* sender, int key, Qt::KeyboardModifiers shift);
  // Emitted when the lines left to count while the program waits for input are all counted.
  void LinesCounted(TSMemo* sender);

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  std::int16_t caretLine_ = 0;
  // The per-paragraph counts behind LineCount and CaretLine; counting does not change the memo.
  mutable platform::DisplayedLineCounter lineCounter_{*this};
};
