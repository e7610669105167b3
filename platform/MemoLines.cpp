#include "platform/MemoLines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {

int MemoTextWidth(const QPlainTextEdit& memo) {
  int width = memo.width() - 2 * memo.frameWidth();
  if (memo.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    width -= memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &memo);
  }
  width -= 2 * static_cast<int>(memo.document()->documentMargin());
  return width > 1 ? width : 1;
}

QStringList WrapLines(const QStringList& storedLines, const QFont& font, int textWidth) {
  QStringList displayed;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& stored : storedLines) {
    if (stored.isEmpty()) {
      displayed.append(QString());
      continue;
    }
    QTextLayout layout(stored, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(textWidth);
      displayed.append(stored.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
  }
  return displayed;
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
