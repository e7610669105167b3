#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ModelTestSupport.h"
#include "model/Normalisation.h"
#include "model/RiskModel.h"

namespace {

using model_test::EnterScores;

std::array<double, 5> Percentages() {
  return {RiskModel::ChancePercent(), RiskModel::DietPercent(), RiskModel::BacteriaPercent(),
          RiskModel::SusceptibilityPercent(), RiskModel::CircumstancesPercent()};
}

TEST(RiskModelStore, StartUpSequenceCountsDownAndComputesAtTheSeventhScore) {
  RiskModel::Reset();
  EXPECT_EQ(RiskModel::CountryChoice(), 0);
  EXPECT_EQ(RiskModel::GroupChoice(), 0);
  RiskModel::SetCountryChoice(RiskModel::kStandardSample);
  RiskModel::SetGroupChoice(RiskModel::kStandardSample);
  EXPECT_EQ(RiskModel::SetScore(10, "1"), 9);
  const auto before = Percentages();

  const int expected[] = {8, 7, 6, 5, 4, 3};
  for (std::uint8_t factor = 1; factor <= 6; ++factor) {
    EXPECT_EQ(RiskModel::SetScore(factor, "1"), expected[factor - 1]);
    if (factor < 6) {
      EXPECT_EQ(Percentages(), before) << "computed with only " << factor + 1;
    }
  }
  // Fields 7 to 9 blank take fluoride 2, saliva 1 and buffer 1.
  EXPECT_NEAR(RiskModel::ChancePercent(), 77.0643, 0.00005);
}

TEST(RiskModelStore, BlankAndDefaultGiveTheSamePercentagesButDifferentCounts) {
  EXPECT_EQ(EnterScores("111111___1", 1, 1), 3);
  const auto blank = Percentages();
  EXPECT_EQ(EnterScores("1111112111", 1, 1), 0);
  EXPECT_EQ(Percentages(), blank);  // the defaults 2, 1, 1 entered explicitly

  EXPECT_EQ(EnterScores("_1111111111", 1, 1), 1);  // caries experience defaults to 2
  const auto cariesBlank = Percentages();
  EnterScores("2111111111", 1, 1);
  EXPECT_EQ(Percentages(), cariesBlank);
}

TEST(RiskModelStore, BlankingAtThreeMissingReturnsFourAndKeepsTheResults) {
  EXPECT_EQ(EnterScores("111111___1", 1, 1), 3);
  const auto kept = Percentages();
  EXPECT_EQ(RiskModel::SetScore(1, " "), 4);
  EXPECT_EQ(Percentages(), kept);
  EXPECT_EQ(RiskModel::SetScore(2, "0"), 4);  // still four missing: still no computation
  EXPECT_EQ(Percentages(), kept);
}

TEST(RiskModelStore, AChoiceChangeAloneChangesNothingUntilTheNextScore) {
  EnterScores("1111111111", 1, 1);
  const auto standard = Percentages();
  RiskModel::SetGroupChoice(RiskModel::kHighRisk);
  EXPECT_EQ(Percentages(), standard);
  RiskModel::SetScore(1, RiskModel::StoredScore(1));
  EXPECT_LT(RiskModel::ChancePercent(), standard[0]);
}

TEST(RiskModelStore, AdjustmentSums) {
  struct Case {
    std::uint8_t country, group;
    double sum;
  };
  const Case cases[] = {{1, 1, 10}, {2, 3, 12}, {3, 2, 13}, {3, 3, 5}, {2, 2, 20},
                        {1, 2, 15}, {2, 1, 15}, {1, 3, 7},  {3, 1, 8}};
  for (const Case& c : cases) {
    RiskModel::SetCountryChoice(c.country);
    RiskModel::SetGroupChoice(c.group);
    EXPECT_EQ(RiskModel::AdjustmentSum().ToDouble(), c.sum)
        << int(c.country) << "," << int(c.group);
  }
}

TEST(RiskModelStore, EntryOrderMapsToModelPositions) {
  EnterScores("1111111121", 1, 1);  // buffer capacity (entry 9) = 2
  EXPECT_EQ(RiskModel::Normalised()[RiskModel::kBufferCapacity - 1].ToDouble(), 2);
  EnterScores("1111111110", 1, 1);  // clinical judgement (entry 10) = 0
  EXPECT_EQ(RiskModel::Normalised()[RiskModel::kClinicalJudgement - 1].ToDouble(), 0);
  EXPECT_EQ(RiskModel::Normalised()[RiskModel::kBufferCapacity - 1].ToDouble(), 1);
}

TEST(RiskModelStore, AStoredNineTakesTheDefaultWithoutBeingCounted) {
  EXPECT_EQ(EnterScores("9111111111", 1, 1), 0);
  EXPECT_EQ(RiskModel::Normalised()[RiskModel::kCariesExperience - 1].ToDouble(), 2);
  const auto nine = Percentages();
  EnterScores("2111111111", 1, 1);
  EXPECT_EQ(Percentages(), nine);
}

TEST(RiskModelStore, TextIsCutToItsFirstCharacter) {
  EnterScores("1111111111", 1, 1);
  RiskModel::SetScore(3, "23");
  EXPECT_EQ(RiskModel::StoredScore(3), "2");
  EXPECT_EQ(RiskModel::Normalised()[RiskModel::kDietContents - 1].ToDouble(), 2);
}

TEST(RiskModelStore, ChoicesOutsideTheTableAreKeptButComputeNothing) {
  for (const std::uint8_t bad : {std::uint8_t{0}, std::uint8_t{4}}) {
    EnterScores("1111111111", 1, 1);
    const auto kept = Percentages();
    RiskModel::SetGroupChoice(bad);
    EXPECT_EQ(RiskModel::GroupChoice(), bad);
    EXPECT_FALSE(RiskModel::ChoicesDefined());
    EXPECT_EQ(RiskModel::SetScore(1, "3"), 0);  // stored and counted as usual...
    EXPECT_EQ(RiskModel::StoredScore(1), "3");
    EXPECT_EQ(Percentages(), kept);  // ...but no percentage from an undefined adjustment
    RiskModel::SetGroupChoice(RiskModel::kStandardSample);
    RiskModel::SetScore(1, "3");
    EXPECT_NE(Percentages(), kept);
  }
}

}  // namespace

TEST(RiskModelStore, TheChartShowsWithAtMostThreeMissingAndBothChoicesDefined) {
  RiskModel::SetCountryChoice(RiskModel::kStandardSample);
  RiskModel::SetGroupChoice(RiskModel::kHighRisk);
  EXPECT_TRUE(RiskModel::ChartShown(0));
  EXPECT_TRUE(RiskModel::ChartShown(3));
  EXPECT_FALSE(RiskModel::ChartShown(4));
  RiskModel::SetGroupChoice(4);  // the empty fourth item
  EXPECT_FALSE(RiskModel::ChartShown(0));
  RiskModel::SetGroupChoice(0);
  EXPECT_FALSE(RiskModel::ChartShown(0));
  RiskModel::SetGroupChoice(RiskModel::kStandardSample);
}

// Scores off a factor's scale reach the model only from code (the score fields refuse them):
// each counts as not given, as a blank does, rather than driving the sectors out of 0..100.
TEST(Normalisation, ANumberOffTheScaleCountsAsNotGiven) {
  RiskModel::ScoreTexts given{"2", "1", "3", "2", "1", "2", "0", "1", "1", "1"};
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {0, "76"}, {0, "-67"}, {0, "4"}, {1, "3"}, {8, "3"}, {9, "-1"}, {2, "999999999"},
  };
  for (const auto& [entry, text] : cases) {
    SCOPED_TRACE(text);
    RiskModel::ScoreTexts off = given;
    RiskModel::ScoreTexts blank = given;
    off[entry] = text;
    blank[entry] = std::string(kBlankScore);
    const RiskModel::NormalisedInput read = RiskModel::NormaliseScores(off);
    const RiskModel::NormalisedInput expected = RiskModel::NormaliseScores(blank);
    EXPECT_EQ(read.missing, 1);
    for (std::size_t position = 0; position < read.scores.size(); ++position)
      EXPECT_EQ(read.scores[position].ToDouble(), expected.scores[position].ToDouble());
  }
  // The ends of each scale are scores.
  for (std::size_t entry = 0; entry < kFactors.size(); ++entry) {
    RiskModel::ScoreTexts ends = given;
    ends[entry] = std::to_string(kFactors[entry].maximum);
    EXPECT_EQ(RiskModel::NormaliseScores(ends).missing, 0);
    ends[entry] = std::string("0");
    EXPECT_EQ(RiskModel::NormaliseScores(ends).missing, 0);
  }
}

TEST(RiskModelStore, AScoreOffTheScaleLeavesThePercentagesInRange) {
  EXPECT_EQ(EnterScores("7111111111", 1, 1), 1);
  const auto offScale = Percentages();
  EXPECT_EQ(EnterScores("_111111111", 1, 1), 1);
  EXPECT_EQ(Percentages(), offScale);
  for (const double percent : offScale) {
    EXPECT_GE(percent, 0.0);
    EXPECT_LE(percent, 100.0);
  }
}
