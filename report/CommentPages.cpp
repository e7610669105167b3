#include "report/CommentPages.h"

#include <QChar>

bool ShowsText(QStringView line) {
  for (const QChar c : line) {
    if (c.unicode() > u' ')
      return true;
  }
  return false;
}

int PrintedCommentLines(const QStringList& lines) {
  auto printed = static_cast<int>(lines.size());
  while (printed > 0 && !ShowsText(lines[printed - 1]))
    --printed;
  return printed;
}

int CommentPageOfLine(int lineIndex) {
  if (lineIndex < kFirstCommentPageLines)
    return 1;
  return (lineIndex - kFirstCommentPageLines) / kFurtherCommentPageLines + 2;
}

int CommentPageCount(int printedLines) {
  return printedLines > 0 ? CommentPageOfLine(printedLines - 1) : 1;
}
