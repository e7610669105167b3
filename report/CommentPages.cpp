#include "report/CommentPages.h"

int CommentPageOfLine(int lineIndex) {
  if (lineIndex < kFirstCommentPageLines)
    return 1;
  return (lineIndex - kFirstCommentPageLines) / kFurtherCommentPageLines + 2;
}

int CommentPageCount(int printedLines) {
  return printedLines > 0 ? CommentPageOfLine(printedLines - 1) : 1;
}
