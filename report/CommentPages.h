#pragma once

#include <QStringList>
#include <QStringView>

// How the report pages the notes' comment lines. The notes dialog counts its pages by the same
// rules.

// How many comment lines the report prints on its first page, and on each further page.
inline constexpr int kFirstCommentPageLines = 25;
inline constexpr int kFurtherCommentPageLines = 55;

// Whether a comment line shows anything when printed: it holds a character above the blank.
bool ShowsText(QStringView line);

// How many of the comment lines the report prints: those up to the last that shows anything. The
// blank lines after it print nothing and make no page.
int PrintedCommentLines(const QStringList& lines);

// The page of the printed comments on which the comment line with the 0-based index lies: page 1
// holds the first kFirstCommentPageLines lines, every further page kFurtherCommentPageLines.
int CommentPageOfLine(int lineIndex);

// How many pages the comments take for that many printed lines: the page of the last one, and
// one page (the first, with the heading) for none.
int CommentPageCount(int printedLines);
