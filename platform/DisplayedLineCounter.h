#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QFont>
#include <QMetaObject>

class QPlainTextEdit;
class QTextBlock;
class QTextLayout;
class QTimer;

// Counts a memo's displayed lines (platform::WrapLines of each paragraph at the memo's font and
// text width) without wrapping the whole text on every question: each paragraph keeps its count
// until it is edited, and an edited paragraph is counted once, from the memo's own layout of it
// when that breaks the lines the same way. Paragraphs a large change left uncounted (a text
// loaded or pasted) are counted a few at a time while the program waits for input (on the
// memo's child timer kIdleTimerName). A new font or text width forgets every count.
namespace platform {

struct LineTally;

class DisplayedLineCounter {
 public:
  static constexpr const char* kIdleTimerName = "DisplayedLineCounting";

  explicit DisplayedLineCounter(QPlainTextEdit& memo);
  ~DisplayedLineCounter();
  DisplayedLineCounter(const DisplayedLineCounter&) = delete;
  DisplayedLineCounter& operator=(const DisplayedLineCounter&) = delete;

  // The displayed lines of every paragraph.
  int Lines();
  // The displayed lines of the paragraphs before the given one.
  int LinesBefore(const QTextBlock& block);
  // The 0-based displayed line of the paragraph that holds the given position in it.
  int LineWithin(const QTextBlock& block, int positionInBlock);

  // Counts the paragraphs not counted yet for about the given time at most (a paragraph is never
  // left half counted) and tells whether every paragraph is counted now; those left are counted
  // while the program waits for input.
  bool CountFor(int milliseconds);
  // Called each time counting while the program waits for input has counted the last paragraph.
  void OnAllCounted(std::function<void()> counted) { allCounted_ = std::move(counted); }

 private:
  void Forget(int position, int added);
  void FollowLayout();
  int LinesOf(QTextBlock& block);
  const QTextLayout* MemoLayoutOf(const QTextBlock& block) const;
  void CountWhileIdle();
  bool AllCounted() const;

  QPlainTextEdit& memo_;
  QMetaObject::Connection changes_;
  QTimer* idle_;  // a child of the memo
  QFont font_;
  int width_ = -1;
  bool memoBreaksAlike_ = false;  // the memo's wrap settings are those of WrapLines
  // The sum of the counts kept with the paragraphs, and of the paragraphs that have one.
  std::shared_ptr<LineTally> tally_;
  std::function<void()> allCounted_;
  // No paragraph before this position is left uncounted: where counting looks first.
  int uncountedFrom_ = 0;
};

}  // namespace platform
