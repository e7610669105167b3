// How the interpretation's rows fall on its pages: as few pages as the rows allow, a paragraph
// kept whole where that costs no page, and never a single row of a paragraph alone at a page's
// foot or head.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "report/RowPages.h"

namespace {

using report::RowPageStarts;
using report::RowRoom;

// Paragraphs of the given numbers of rows, one blank row between two.
QStringList Paragraphs(const std::vector<int>& sizes) {
  QStringList rows;
  for (std::size_t p = 0; p < sizes.size(); ++p) {
    if (p > 0)
      rows << QString();
    for (int r = 1; r <= sizes[p]; ++r)
      rows << QStringLiteral("P%1 linha %2").arg(p + 1).arg(r);
  }
  return rows;
}

std::string Describe(const std::vector<int>& sizes) {
  std::string text;
  for (const int size : sizes)
    text += std::to_string(size) + " ";
  return text;
}

// Rows 10 pixels high every 10 pixels from the page's top, none ending below 100: ten rows a
// page.
constexpr RowRoom kTenRows{0, 0, 10, 100};

std::vector<qsizetype> StartsOf(const std::vector<int>& sizes, const RowRoom& room = kTenRows) {
  return RowPageStarts(
      Paragraphs(sizes), [](const QString&) { return 10; }, room);
}

TEST(RowPages, AsFewPagesAsTheRowsAllow) {
  const struct {
    std::vector<int> paragraphs;
    std::vector<qsizetype> starts;
  } cases[] = {
      {{}, {0}},
      {{10}, {0}},
      {{4, 5}, {0}},
      // Twenty rows fill two pages: the middle paragraph is split rather than a third page
      // taken for the last one.
      {{6, 6, 6}, {0, 10}},
      {{20}, {0, 10}},
      {{3, 6, 9}, {0, 10}},
      // A paragraph that fits whole on the next page goes there while that costs no page.
      {{5, 8}, {0, 6}},
      {{8, 5}, {0, 9}},
      {{5, 8, 8}, {0, 6, 15}},
      // No row of a paragraph alone at a page's head ...
      {{11}, {0, 9}},
      {{4, 16}, {0, 10, 19}},
      // ... nor at its foot: the paragraph starts the next page, and the third page is the
      // least this allows.
      {{8, 12}, {0, 9, 19}},
      // Paragraphs of three rows cannot be split at all.
      {{3, 3, 3, 3, 3}, {0, 8, 16}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.paragraphs));
    EXPECT_EQ(StartsOf(c.paragraphs), c.starts);
  }
}

// The further pages' rows start lower, eight rows a page: the count is that of each page.
TEST(RowPages, FurtherPagesCountTheirOwnRoom) {
  const RowRoom room{0, 20, 10, 100};
  EXPECT_EQ(StartsOf({6, 6, 3}, room), (std::vector<qsizetype>{0, 10}));
  EXPECT_EQ(StartsOf({6, 6, 4}, room), (std::vector<qsizetype>{0, 10}));
  EXPECT_EQ(StartsOf({6, 6, 5}, room), (std::vector<qsizetype>{0, 7, 14}));
  EXPECT_EQ(StartsOf({20}, room), (std::vector<qsizetype>{0, 10, 18}));
}

// A page too short for two rows still takes one, and every row is on a page.
TEST(RowPages, APageOfOneRowTakesOneRow) {
  const RowRoom room{0, 0, 10, 15};
  EXPECT_EQ(StartsOf({3}, room), (std::vector<qsizetype>{0, 1, 2}));
}

}  // namespace
