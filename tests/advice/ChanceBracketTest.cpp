// The chance bracket of an unrounded chance percentage and the advice scores of the field texts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "advice/AdviceScores.h"
#include "advice/ChanceBracket.h"

namespace {

// Pins how BracketOf sorts a chance into five brackets and how AdviceScoresFromTexts turns ten
// field texts into scores. The chance is first rounded to a whole number, halves to even, and a
// bracket's upper edge belongs to it: 20.5 rounds to 20 and stays in k0020, 20.6 rounds to 21 and
// moves to k2040. Chances below 0 or above 100 fall into the outermost brackets.
TEST(ChanceBracketTest, RoundedChanceHalvesToEvenAndBoundariesBelongToTheLowerBracket) {
  const struct {
    double chance;
    ChanceBracket bracket;
  } cases[] = {
      {-3.0, ChanceBracket::k0020},   {0.0, ChanceBracket::k0020},    {20.0, ChanceBracket::k0020},
      {20.4, ChanceBracket::k0020},   {20.5, ChanceBracket::k0020},   {20.6, ChanceBracket::k2040},
      {21.0, ChanceBracket::k2040},   {21.5, ChanceBracket::k2040},   {40.5, ChanceBracket::k2040},
      {40.6, ChanceBracket::k4060},   {41.5, ChanceBracket::k4060},   {60.5, ChanceBracket::k4060},
      {60.6, ChanceBracket::k6080},   {61.5, ChanceBracket::k6080},   {80.0, ChanceBracket::k6080},
      {80.5, ChanceBracket::k6080},   {80.6, ChanceBracket::k80100},  {81.0, ChanceBracket::k80100},
      {100.0, ChanceBracket::k80100}, {250.0, ChanceBracket::k80100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BracketOf(c.chance), c.bracket) << c.chance;
  }
}

TEST(ChanceBracketTest, ValuesBeyondTheIntegerRangeAreClassifiedBySign) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(BracketOf(kInfinity), ChanceBracket::k80100);
  EXPECT_EQ(BracketOf(1e300), ChanceBracket::k80100);
  EXPECT_EQ(BracketOf(-kInfinity), ChanceBracket::k0020);
  EXPECT_EQ(BracketOf(-1e300), ChanceBracket::k0020);
  // Not a number has no place on the scale, so it needs a defined answer of its own: the lowest
  // bracket.
  EXPECT_EQ(BracketOf(std::nan("")), ChanceBracket::k0020);
}

TEST(AdviceScoresTest, FieldTextsBecomeScoresWithNineForNotGiven) {
  const AdviceScores scores =
      AdviceScoresFromTexts({" ", "0", "1", "2", "3", " ", "3", "0", "2", "1"});
  EXPECT_EQ(scores.byFactor, (std::array<std::int16_t, 10>{9, 0, 1, 2, 3, 9, 3, 0, 2, 1}));
  EXPECT_EQ(scores.Of(RiskFactor::CariesExperience), 9);
  EXPECT_EQ(scores.Of(RiskFactor::ClinicalJudgement), 1);

  // Texts the fields never hold are taken as not given instead of failing.
  const AdviceScores odd =
      AdviceScoresFromTexts({"", "x", "  ", "1 ", "99999", "-1", " ", " ", " ", "40000"});
  // A text counts as a score when all of it is a number that fits 16 bits: "1 " fails on its
  // trailing space, 40000 and 99999 exceed 32767, and all three become 9. "-1" does parse and
  // stays -1.
  EXPECT_EQ(odd.byFactor, (std::array<std::int16_t, 10>{9, 9, 9, 9, 9, -1, 9, 9, 9, 9}));
}

}  // namespace
