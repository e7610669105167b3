#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ModelTestSupport.h"
#include "model/Normalisation.h"
#include "model/RiskModel.h"

namespace {

using model_test::EnterScores;
using RiskModel::FactorStore;

std::array<double, 5> Percentages(const FactorStore& store) {
  return {store.ChancePercent(), store.DietPercent(), store.BacteriaPercent(),
          store.SusceptibilityPercent(), store.CircumstancesPercent()};
}

// Each case works on a store of its own.
class RiskModelStore : public ::testing::Test {
 protected:
  FactorStore store;
};

TEST_F(RiskModelStore, StartUpSequenceCountsDownAndComputesAtTheSeventhScore) {
  // The start-up state is a new store's, and a used store's after Reset: the choices and the
  // scores of entries 7 to 9 (3, 3, 2 here) must not survive it.
  FactorStore used;
  EnterScores(used, "3233333323", RiskModel::kHighRisk, RiskModel::kLowRisk);
  used.Reset();
  for (FactorStore* start : {&store, &used}) {
    SCOPED_TRACE(start == &store ? "new store" : "store after Reset");
    FactorStore& s = *start;
    EXPECT_EQ(s.CountryChoice(), 0);
    EXPECT_EQ(s.GroupChoice(), 0);
    s.SetCountryChoice(RiskModel::kStandardSample);
    s.SetGroupChoice(RiskModel::kStandardSample);
    EXPECT_EQ(s.SetScore(10, "1"), 9);
    const auto before = Percentages(s);

    const int expected[] = {8, 7, 6, 5, 4, 3};
    for (std::uint8_t factor = 1; factor <= 6; ++factor) {
      EXPECT_EQ(s.SetScore(factor, "1"), expected[factor - 1]);
      if (factor < 6) {
        EXPECT_EQ(Percentages(s), before) << "computed with only " << factor + 1;
      }
    }
    // Fields 7 to 9 blank take fluoride 2, saliva 1 and buffer 1.
    EXPECT_NEAR(s.ChancePercent(), 77.0643, 0.00005);
  }
}

TEST_F(RiskModelStore, BlankAndDefaultGiveTheSamePercentagesButDifferentCounts) {
  EXPECT_EQ(EnterScores(store, "111111___1", 1, 1), 3);
  const auto blank = Percentages(store);
  EXPECT_EQ(EnterScores(store, "1111112111", 1, 1), 0);
  EXPECT_EQ(Percentages(store), blank);  // the defaults 2, 1, 1 entered explicitly

  EXPECT_EQ(EnterScores(store, "_1111111111", 1, 1), 1);  // caries experience defaults to 2
  const auto cariesBlank = Percentages(store);
  EnterScores(store, "2111111111", 1, 1);
  EXPECT_EQ(Percentages(store), cariesBlank);
}

TEST_F(RiskModelStore, BlankingAtThreeMissingReturnsFourAndKeepsTheResults) {
  EXPECT_EQ(EnterScores(store, "111111___1", 1, 1), 3);
  const auto kept = Percentages(store);
  EXPECT_EQ(store.SetScore(1, " "), 4);
  EXPECT_EQ(Percentages(store), kept);
  EXPECT_EQ(store.SetScore(2, "0"), 4);  // still four missing: still no computation
  EXPECT_EQ(Percentages(store), kept);
}

TEST_F(RiskModelStore, AChoiceChangeAloneChangesNothingUntilTheNextScore) {
  EnterScores(store, "1111111111", 1, 1);
  const auto standard = Percentages(store);
  store.SetGroupChoice(RiskModel::kHighRisk);
  EXPECT_EQ(Percentages(store), standard);
  store.SetScore(1, store.StoredScore(1));
  EXPECT_LT(store.ChancePercent(), standard[0]);
}

TEST_F(RiskModelStore, AdjustmentSums) {
  struct Case {
    std::uint8_t country, group;
    double sum;
  };
  const Case cases[] = {{1, 1, 10}, {2, 3, 12}, {3, 2, 13}, {3, 3, 5}, {2, 2, 20},
                        {1, 2, 15}, {2, 1, 15}, {1, 3, 7},  {3, 1, 8}};
  for (const Case& c : cases) {
    store.SetCountryChoice(c.country);
    store.SetGroupChoice(c.group);
    EXPECT_EQ(store.AdjustmentSum().ToDouble(), c.sum) << int(c.country) << "," << int(c.group);
  }
}

TEST_F(RiskModelStore, EntryOrderMapsToModelPositions) {
  EnterScores(store, "1111111121", 1, 1);  // buffer capacity (entry 9) = 2
  EXPECT_EQ(store.Normalised()[RiskModel::kBufferCapacity - 1].ToDouble(), 2);
  EnterScores(store, "1111111110", 1, 1);  // clinical judgement (entry 10) = 0
  EXPECT_EQ(store.Normalised()[RiskModel::kClinicalJudgement - 1].ToDouble(), 0);
  EXPECT_EQ(store.Normalised()[RiskModel::kBufferCapacity - 1].ToDouble(), 1);
}

TEST_F(RiskModelStore, AStoredNineTakesTheDefaultWithoutBeingCounted) {
  EXPECT_EQ(EnterScores(store, "9111111111", 1, 1), 0);
  EXPECT_EQ(store.Normalised()[RiskModel::kCariesExperience - 1].ToDouble(), 2);
  const auto nine = Percentages(store);
  EnterScores(store, "2111111111", 1, 1);
  EXPECT_EQ(Percentages(store), nine);
}

TEST_F(RiskModelStore, TextIsCutToItsFirstCharacter) {
  EnterScores(store, "1111111111", 1, 1);
  store.SetScore(3, "23");
  EXPECT_EQ(store.StoredScore(3), "2");
  EXPECT_EQ(store.Normalised()[RiskModel::kDietContents - 1].ToDouble(), 2);
}

TEST_F(RiskModelStore, ChoicesOutsideTheTableAreKeptButComputeNothing) {
  for (const std::uint8_t bad : {std::uint8_t{0}, std::uint8_t{4}}) {
    EnterScores(store, "1111111111", 1, 1);
    const auto kept = Percentages(store);
    store.SetGroupChoice(bad);
    EXPECT_EQ(store.GroupChoice(), bad);
    EXPECT_FALSE(store.ChoicesDefined());
    EXPECT_EQ(store.SetScore(1, "3"), 0);  // stored and counted as usual...
    EXPECT_EQ(store.StoredScore(1), "3");
    EXPECT_EQ(Percentages(store), kept);  // ...but no percentage from an undefined adjustment
    store.SetGroupChoice(RiskModel::kStandardSample);
    store.SetScore(1, "3");
    EXPECT_NE(Percentages(store), kept);
  }
}

}  // namespace

TEST_F(RiskModelStore, TheChartShowsWithAtMostThreeMissingAndBothChoicesDefined) {
  store.SetCountryChoice(RiskModel::kStandardSample);
  store.SetGroupChoice(RiskModel::kHighRisk);
  EXPECT_TRUE(store.ChartShown(0));
  EXPECT_TRUE(store.ChartShown(3));
  EXPECT_FALSE(store.ChartShown(4));
  store.SetGroupChoice(4);  // the empty fourth item
  EXPECT_FALSE(store.ChartShown(0));
  store.SetGroupChoice(0);
  EXPECT_FALSE(store.ChartShown(0));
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

TEST_F(RiskModelStore, AScoreOffTheScaleLeavesThePercentagesInRange) {
  EXPECT_EQ(EnterScores(store, "7111111111", 1, 1), 1);
  const auto offScale = Percentages(store);
  EXPECT_EQ(EnterScores(store, "_111111111", 1, 1), 1);
  EXPECT_EQ(Percentages(store), offScale);
  for (const double percent : offScale) {
    EXPECT_GE(percent, 0.0);
    EXPECT_LE(percent, 100.0);
  }
}

namespace {

// What a store holds and computed, taken as plain values: a reference that no later store can
// change.
struct StoreState {
  RiskModel::ScoreTexts scores;
  std::uint8_t country = 0, group = 0;
  SixByteReal adjustmentSum;
  RiskModel::NormalisedScores normalised{};
  std::array<double, kSectorCount> percents{};
  SixByteReal netRiskValue, rawChance, sectorTotal;
};

StoreState StateOf(const FactorStore& store) {
  const RiskModel::SectorQuantities& q = store.LastQuantities();
  return {store.StoredScores(),  store.CountryChoice(), store.GroupChoice(),
          store.AdjustmentSum(), store.Normalised(),    store.SectorPercents(),
          q.NetRiskValue,        q.RawChance,           q.SectorTotal};
}

struct Inputs {
  const char* pattern;  // entry order, '_' not given
  std::uint8_t country, group;
};

// What a new store holds after the inputs are entered into it, with no other store about.
StoreState StateAlone(const Inputs& in) {
  FactorStore alone;
  const std::uint8_t missing = EnterScores(alone, in.pattern, in.country, in.group);
  EXPECT_TRUE(alone.ChartShown(missing)) << in.pattern;
  return StateOf(alone);
}

// Bit for bit.
void ExpectState(const FactorStore& store, const StoreState& expected) {
  const StoreState actual = StateOf(store);
  EXPECT_EQ(actual.scores, expected.scores);
  EXPECT_EQ(actual.country, expected.country);
  EXPECT_EQ(actual.group, expected.group);
  EXPECT_EQ(actual.adjustmentSum, expected.adjustmentSum);
  EXPECT_EQ(actual.normalised, expected.normalised);
  EXPECT_EQ(actual.percents, expected.percents);
  EXPECT_EQ(actual.netRiskValue, expected.netRiskValue);
  EXPECT_EQ(actual.rawChance, expected.rawChance);
  EXPECT_EQ(actual.sectorTotal, expected.sectorTotal);
}

TEST(FactorStoreValues, TwoStoresKeepTheirOwnScoresChoicesAndResults) {
  const Inputs a{"21_2113311", RiskModel::kStandardSample, RiskModel::kHighRisk};
  const Inputs b{"3233333323", RiskModel::kHighRisk, RiskModel::kLowRisk};
  // b with entry 1 at 0 and the country low-risk; a with entry 3 at 3 and the country low-risk.
  const Inputs bChanged{"0233333323", RiskModel::kLowRisk, RiskModel::kLowRisk};
  const Inputs aChanged{"2132113311", RiskModel::kLowRisk, RiskModel::kHighRisk};
  const StoreState aloneA = StateAlone(a);
  const StoreState aloneB = StateAlone(b);
  const StoreState aloneBChanged = StateAlone(bChanged);
  const StoreState aloneAChanged = StateAlone(aChanged);
  ASSERT_NE(aloneA.percents, aloneB.percents);  // a mix-up of the two would show
  ASSERT_NE(aloneA.adjustmentSum, aloneB.adjustmentSum);
  ASSERT_NE(aloneA.normalised, aloneB.normalised);

  const auto text = [](const Inputs& in, std::uint8_t factor) {
    const char c = in.pattern[factor - 1];
    return c == '_' ? std::string(" ") : std::string(1, c);
  };
  // Both entered at once, each choice and each score in one followed by one in the other.
  FactorStore first;
  FactorStore second;
  first.SetCountryChoice(a.country);
  second.SetCountryChoice(b.country);
  first.SetGroupChoice(a.group);
  second.SetGroupChoice(b.group);
  for (std::uint8_t factor = 1; factor <= kFactorCount; ++factor) {
    first.SetScore(factor, text(a, factor));
    second.SetScore(factor, text(b, factor));
  }
  {
    SCOPED_TRACE("entered side by side");
    ExpectState(first, aloneA);
    ExpectState(second, aloneB);
  }

  // A choice, a score and a Reset in the second leave the first as it was.
  second.SetCountryChoice(bChanged.country);
  EXPECT_EQ(second.SetScore(1, "0"), 0);
  {
    SCOPED_TRACE("the second changed");
    ExpectState(first, aloneA);
    ExpectState(second, aloneBChanged);
  }
  second.Reset();
  {
    SCOPED_TRACE("the second reset");
    ExpectState(first, aloneA);
    EXPECT_EQ(second.StoredScores(), FactorStore().StoredScores());
    EXPECT_EQ(second.CountryChoice(), 0);
    EXPECT_EQ(second.GroupChoice(), 0);
  }

  // A copy is a store of its own too: changed, it leaves its original alone.
  FactorStore copy = first;
  copy.SetCountryChoice(aChanged.country);
  EXPECT_EQ(copy.SetScore(3, "3"), 0);
  {
    SCOPED_TRACE("a copy changed");
    ExpectState(first, aloneA);
    ExpectState(copy, aloneAChanged);
  }
}

}  // namespace
