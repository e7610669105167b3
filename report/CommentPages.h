#pragma once

// How the report pages the notes' comment lines.

// How many comment lines the report prints on its first page, and on each further page.
inline constexpr int kFirstCommentPageLines = 25;
inline constexpr int kFurtherCommentPageLines = 55;

// The page of the printed comments on which the comment line with the 0-based index lies: page 1
// holds the first kFirstCommentPageLines lines, every further page kFurtherCommentPageLines. Given
// a line count instead of an index it yields the number of pages the notes dialog reports.
int CommentPageOfLine(int lineIndex);
