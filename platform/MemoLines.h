#pragma once

#include <QStringList>

class QFont;
class QPlainTextEdit;

// The lines of a memo as it displays them: every stored line ends a displayed line, and a stored
// line wider than the memo's text area is broken at word boundaries (or inside a word that alone
// is too wide) into several. Works whether or not the memo has been shown.
namespace platform {

// Width in pixels available to one line of text inside the memo (frame, scroll bar and document
// margins taken off).
int MemoTextWidth(const QPlainTextEdit& memo);

// Breaks each stored line as a memo of the given text width and font displays it.
QStringList WrapLines(const QStringList& storedLines, const QFont& font, int textWidth);

// One stored line wrapped as WrapLines wraps it, counted without copying its pieces: how many
// displayed lines it makes and which of them holds the given position (the last one starting at
// or before it).
struct WrappedLine {
  int lines;
  int lineOfPosition;
};
WrappedLine WrapOneLine(const QString& stored, const QFont& font, int textWidth, int position);

// The memo's stored lines as it displays them.
QStringList DisplayedLines(const QPlainTextEdit& memo);

// The memo's stored lines (one per paragraph), without the wrapping.
QStringList StoredLines(const QPlainTextEdit& memo);

}  // namespace platform
