// How the report pages the notes' comment lines.
#include <utility>

#include <gtest/gtest.h>

#include "report/CommentPages.h"

namespace {

TEST(NotesPages, CommentPageOfLine) {
  const std::pair<int, int> cases[] = {{0, 1},  {24, 1},  {25, 2},  {79, 2},
                                       {80, 3}, {134, 3}, {135, 4}, {32767, 597}};
  for (const auto& [index, page] : cases)
    EXPECT_EQ(CommentPageOfLine(index), page) << "line index " << index;
}

}  // namespace
