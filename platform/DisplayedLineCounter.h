#pragma once

#include <QFont>
#include <QMetaObject>

class QPlainTextEdit;
class QTextBlock;

// Counts a memo's displayed lines (platform::WrapLines of each paragraph at the memo's font and
// text width) without wrapping the whole text on every question: each paragraph keeps its count
// until it is edited, so after a keystroke only the edited paragraphs are wrapped again. A new
// font or text width forgets every count.
namespace platform {

class DisplayedLineCounter {
 public:
  explicit DisplayedLineCounter(QPlainTextEdit& memo);
  ~DisplayedLineCounter();
  DisplayedLineCounter(const DisplayedLineCounter&) = delete;
  DisplayedLineCounter& operator=(const DisplayedLineCounter&) = delete;

  // The displayed lines of every paragraph.
  int Lines();
  // The displayed lines of the paragraphs before the given one.
  int LinesBefore(const QTextBlock& block);

 private:
  void Forget(int position, int added);
  void FollowLayout();
  int LinesOf(QTextBlock& block) const;

  QPlainTextEdit& memo_;
  QMetaObject::Connection changes_;
  QFont font_;
  int width_ = -1;
};

}  // namespace platform
