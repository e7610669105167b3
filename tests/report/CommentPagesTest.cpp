// How the report pages the notes' comment lines.
#include <utility>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "report/CommentPages.h"

namespace {

TEST(NotesPages, CommentPageOfLine) {
  const std::pair<int, int> cases[] = {{0, 1},  {24, 1},  {25, 2},  {79, 2},
                                       {80, 3}, {134, 3}, {135, 4}, {32767, 597}};
  for (const auto& [index, page] : cases)
    EXPECT_EQ(CommentPageOfLine(index), page) << "line index " << index;
}

// The pages the printed lines take: the page of the last one, one page for none.
TEST(NotesPages, CommentPageCount) {
  const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {25, 1},  {26, 2},
                                       {80, 2}, {81, 3}, {135, 3}, {136, 4}};
  for (const auto& [lines, pages] : cases)
    EXPECT_EQ(CommentPageCount(lines), pages) << lines << " lines";
}

// The lines up to the last one that holds a character above the blank are printed.
TEST(NotesPages, PrintedCommentLines) {
  const QString blank = QStringLiteral(" \t\x01 ");
  const std::pair<QStringList, int> cases[] = {
      {{}, 0},
      {{QString(), blank}, 0},
      {{QStringLiteral("a")}, 1},
      {{QString(), QStringLiteral(" a "), QString(), blank, QString()}, 2},
      {{QStringLiteral("a"), blank, QStringLiteral("\u00e9"), blank}, 3},
  };
  for (const auto& [lines, printed] : cases)
    EXPECT_EQ(PrintedCommentLines(lines), printed) << lines.join(u'|').toStdString();
}

}  // namespace
