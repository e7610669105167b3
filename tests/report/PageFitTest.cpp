// The rules that keep a printed text whole and off its neighbours.
#include <gtest/gtest.h>

#include <vector>

#include <QString>
#include <QStringList>

#include "report/PageFit.h"

namespace {

TEST(PageFitTest, LegendPercentageMovesLeftOnlyWhenItWouldReachTheFrame) {
  struct Case {
    int left, width, expected;
  };
  // Divider ending at 2813, frame inside at 3356, a clearance of 48.
  const std::vector<Case> cases = {
      {2922, 348, 2922},  // "45 %" ends well inside
      {2922, 386, 2922},  // ends exactly at the clearance
      {2922, 431, 2877},  // "100 %" just far enough left
      {3005, 265, 3005},  // "7 %" moved right by the rules, still inside
      {2922, 600, 2861},  // too wide to fit: no nearer the divider than the clearance
  };
  for (const Case& c : cases) {
    EXPECT_EQ(report::LegendPercentLeft(c.left, c.width, 2813, 3356, 48), c.expected)
        << c.left << " " << c.width;
  }
}

TEST(PageFitTest, BlockMovesLeftJustEnoughToEndAtThePrintableEdge) {
  struct Case {
    int left, widest, expected;
  };
  const std::vector<Case> cases = {
      {7499, 1800, 7499},  // a short name stays
      {7499, 2084, 7499},  // ends exactly at the edge
      {7499, 2589, 6994},  // 31 digits
      {7499, 12000, 0},    // wider than the page: from the left edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(report::BlockLeftWithin(c.left, c.widest, 9583), c.expected) << c.widest;
}

TEST(PageFitTest, TextGivesWayLeftToKeepItsGapFromABoxBesideIt) {
  const report::TextBox identification{6412, 86, 3171, 760};
  struct Case {
    report::TextBox heading;
    int expected;
  };
  const std::vector<Case> cases = {
      {{1482, 103, 4400, 258}, 1482},  // far enough away
      {{1482, 103, 4452, 258}, 1482},  // ends exactly the gap before it
      {{1482, 103, 5119, 258}, 815},   // the continued heading moves left
      {{1482, 103, 5119, 2000}, 815},  // whatever its height
      {{1482, 900, 5119, 258}, 1482},  // below the box: nothing to keep from
      {{1482, 103, 7000, 258}, 0},     // never past the page's left edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(report::LeftClearOf(c.heading, identification, 478), c.expected) << c.heading.width;
}

TEST(PageFitTest, WordsWrapWithinTheWidthAndAWordTooLongIsBroken) {
  // One unit a character, so that the width is a character count.
  const auto measure = [](const QString& text) { return static_cast<int>(text.size()); };
  const struct {
    const char* text;
    int width;
    QStringList lines;
  } cases[] = {
      {"Escove bem os dentes", 20, {"Escove bem os dentes"}},  // exactly the width
      {"Escove bem os dentes", 19, {"Escove bem os", "dentes"}},
      {"  Escove   bem\nos dentes ", 10, {"Escove bem", "os dentes"}},  // blanks collapse
      {"WWWWWWWWWWWWW", 5, {"WWWWW", "WWWWW", "WWW"}},
      {"Nome WWWWWWWWW fim", 6, {"Nome", "WWWWWW", "WWW", "fim"}},
      {"   ", 10, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(report::WrapWords(QString::fromUtf8(c.text), c.width, measure), c.lines) << c.text;
}

}  // namespace
