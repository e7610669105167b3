#include "platform/MemoLines.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace platform {

int MemoTextWidth(const QPlainTextEdit& memo) {
  int width = memo.width() - 2 * memo.frameWidth();
  if (memo.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    width -= memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &memo);
  }
  width -= 2 * static_cast<int>(memo.document()->documentMargin());
  return width > 1 ? width : 1;
}

namespace {

// Lays out one stored line as the memo wraps it and hands each displayed line to perLine. The one
// place that says how the memo breaks a line.
template <class PerLine>
void LayOutStoredLine(const QString& stored, const QFont& font, int textWidth, PerLine perLine) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QTextLayout layout(stored, font);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(textWidth);
    perLine(line);
  }
  layout.endLayout();
}

}  // namespace

QStringList WrapLines(const QStringList& storedLines, const QFont& font, int textWidth) {
  QStringList displayed;
  for (const QString& stored : storedLines) {
    if (stored.isEmpty()) {
      displayed.append(QString());
      continue;
    }
    LayOutStoredLine(stored, font, textWidth, [&](const QTextLine& line) {
      displayed.append(stored.mid(line.textStart(), line.textLength()));
    });
  }
  return displayed;
}

WrappedLine WrapOneLine(const QString& stored, const QFont& font, int textWidth, int position) {
  WrappedLine wrapped{1, 0};
  if (stored.isEmpty())
    return wrapped;
  wrapped.lines = 0;
  LayOutStoredLine(stored, font, textWidth, [&](const QTextLine& line) {
    if (line.textStart() <= position)
      wrapped.lineOfPosition = wrapped.lines;
    ++wrapped.lines;
  });
  return wrapped;
}

QStringList StoredLines(const QPlainTextEdit& memo) {
  QStringList lines;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    lines.append(block.text());
  }
  return lines;
}

QStringList DisplayedLines(const QPlainTextEdit& memo) {
  return WrapLines(StoredLines(memo), memo.font(), MemoTextWidth(memo));
}

}  // namespace platform
