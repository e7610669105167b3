#include "report/CommentPages.h"

int CommentPageOfLine(int lineIndex) {
  if (lineIndex < kFirstCommentPageLines)
    return 1;
  return (lineIndex - kFirstCommentPageLines) / kFurtherCommentPageLines + 2;
}
