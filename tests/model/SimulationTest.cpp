// The simulation of preventive measures: results and gains on copies of the scores, checked
// against the published score sets and their chances.
#include <gtest/gtest.h>

#include <string>

#include "ModelTestSupport.h"
#include "model/ScoreText.h"
#include "model/Simulation.h"

namespace {

using RiskModel::Scenario;

// A scenario from an entry-order pattern ('_' = not given) and the two choices.
Scenario ScenarioOf(const char* pattern, std::uint8_t country = 1, std::uint8_t group = 1) {
  Scenario s;
  for (int k = 0; k < kFactorCount; ++k)
    s.scores[k] = pattern[k] == '_' ? std::string(kBlankScore) : std::string(1, pattern[k]);
  s.country = country;
  s.group = group;
  return s;
}

// Published chances agree to four decimals, so a difference of two to a little over 1e-4.
constexpr double kTwoPublished = 0.0001 + 1e-9;

TEST(Simulation, AGainAtZeroIsTheDifferenceOfThePublishedChances) {
  const struct {
    const char* now;
    double nowChance;
    RiskFactor factor;
    double atZeroChance;  // the published row with only `factor` at 0
  } pairs[] = {
      {"1111111111", 86.4867, RiskFactor::FluorideProgramme, 88.4904},  // 1111110111
      {"1111113111", 38.2867, RiskFactor::FluorideProgramme, 88.4904},  // 1111110111
      {"1111111111", 86.4867, RiskFactor::CariesExperience, 95.0869},   // 0111111111
      {"1111111111", 86.4867, RiskFactor::ClinicalJudgement, 93.8150},  // 1111111110
      {"1111111112", 64.9864, RiskFactor::ClinicalJudgement, 93.8150},  // 1111111110
      {"1111111113", 1.1907, RiskFactor::ClinicalJudgement, 93.8150},   // 1111111110
  };
  for (const auto& p : pairs) {
    const std::optional<double> gain = RiskModel::GainAtZero(ScenarioOf(p.now), p.factor);
    ASSERT_TRUE(gain.has_value()) << p.now;
    EXPECT_NEAR(*gain, p.atZeroChance - p.nowChance, kTwoPublished)
        << p.now << " factor " << NumberOf(p.factor);
  }
  // A factor already at 0 gains nothing.
  EXPECT_EQ(RiskModel::GainAtZero(ScenarioOf("1111110111"), RiskFactor::FluorideProgramme), 0.0);
}

TEST(Simulation, TargetsGiveThePublishedRowTheyMake) {
  const struct {
    const char* now;
    const char* targets;  // a digit: the factor's target; '.': no target, as now
    std::uint8_t country, group;
    double chance, diet, bacteria, susceptibility, circumstances;
  } cases[] = {
      // Saliva secretion from 3 down to 1.
      {"1111111311", ".......1..", 1, 1, 86.4867, 3.2567, 3.2567, 4.8851, 2.1148},
      // Targets for the three factors not given.
      {"111111___1", "......111.", 1, 1, 86.4867, 3.2567, 3.2567, 4.8851, 2.1148},
      // Targets at the defaults give what leaving them blank gives.
      {"111111___1", "......211.", 1, 1, 77.0643, 4.9331, 4.9331, 9.8662, 3.2033},
      // The top of the scale, for a factor not given and for a given one.
      {"111111_111", "......3...", 1, 1, 38.2867, 6.7304, 6.7304, 43.8821, 4.3704},
      {"1111111111", ".......3..", 1, 1, 61.3907, 3.0926, 3.0926, 30.4159, 2.0082},
      // The bottom of the scale.
      {"1111113111", "......0...", 1, 1, 88.4904, 3.1539, 3.1539, 3.1539, 2.0480},
      // The choices go with the copy.
      {"1111111111", "..........", 3, 3, 76.1908, 5.7381, 5.7381, 8.6071, 3.7260},
  };
  for (const auto& c : cases) {
    Scenario goal = ScenarioOf(c.now, c.country, c.group);
    for (int k = 1; k <= kFactorCount; ++k)
      if (c.targets[k - 1] != '.')
        goal = RiskModel::WithScore(goal, FactorNumbered(k), c.targets[k - 1] - '0');
    const std::optional<RiskModel::SectorResult> r = RiskModel::ResultFor(goal);
    ASSERT_TRUE(r.has_value()) << c.now;
    EXPECT_NEAR(r->Chance, c.chance, 0.00005) << c.now << " " << c.targets;
    EXPECT_NEAR(r->Diet, c.diet, 0.00005) << c.now << " " << c.targets;
    EXPECT_NEAR(r->Bacteria, c.bacteria, 0.00005) << c.now << " " << c.targets;
    EXPECT_NEAR(r->Susceptibility, c.susceptibility, 0.00005) << c.now << " " << c.targets;
    EXPECT_NEAR(r->Circumstances, c.circumstances, 0.00005) << c.now << " " << c.targets;
  }
}

TEST(Simulation, ComputesExactlyAsTheStoreAndOnlyWhereTheStoreDoes) {
  RiskModel::FactorStore store;
  for (const char* pattern : {"1111111111", "111111___1", "000000___1", "3233333323"}) {
    for (std::uint8_t choice = 1; choice <= 3; ++choice) {
      model_test::EnterScores(store, pattern, choice, 4 - choice);
      const std::optional<RiskModel::SectorResult> r =
          RiskModel::ResultFor(ScenarioOf(pattern, choice, static_cast<std::uint8_t>(4 - choice)));
      ASSERT_TRUE(r.has_value()) << pattern;
      // Bit for bit: the same normalisation, the same six-byte computation.
      EXPECT_EQ(r->Chance, store.ChancePercent()) << pattern;
      EXPECT_EQ(r->Circumstances, store.CircumstancesPercent()) << pattern;
    }
  }
  // Every lever at 0, as the store computes the same scores entered in its fields.
  Scenario allAtZero = ScenarioOf("2222222222");
  for (const FactorFacts& facts : kFactors)
    if (facts.changeableByPrevention)
      allAtZero = RiskModel::WithScore(allAtZero, facts.factor, 0);
  model_test::EnterScores(store, "2200000002", 1, 1);
  EXPECT_EQ(RiskModel::ResultFor(allAtZero)->Chance, store.ChancePercent());
  EXPECT_EQ(RiskModel::ResultFor(allAtZero)->Susceptibility, store.SusceptibilityPercent());

  // Four not given, or a choice without adjustment value: no result, as the chart shows none.
  EXPECT_FALSE(RiskModel::ResultFor(ScenarioOf("11111____1")).has_value());
  EXPECT_FALSE(RiskModel::ResultFor(ScenarioOf("1111111111", 0, 1)).has_value());
  EXPECT_FALSE(RiskModel::ResultFor(ScenarioOf("1111111111", 1, 4)).has_value());
  EXPECT_FALSE(RiskModel::GainAtZero(ScenarioOf("11111____1"), RiskFactor::DietContents));
  EXPECT_TRUE(RiskModel::PreventionLevers(ScenarioOf("11111____1")).empty());
}

TEST(Simulation, LeversAreTheChangeableFactorsAndOnesNotGivenHaveNoGainOrRank) {
  // Fluoride programme, saliva secretion and buffer capacity not given: going to 0 from the
  // model's default says nothing about this patient, so they have no gain and no rank, and the
  // given factors share the ranks among themselves.
  const Scenario now = ScenarioOf("111111___1");
  const std::vector<RiskModel::Lever> levers = RiskModel::PreventionLevers(now);
  ASSERT_EQ(levers.size(), 7u);
  const RiskFactor expected[] = {RiskFactor::DietContents,      RiskFactor::DietFrequency,
                                 RiskFactor::PlaqueAmount,      RiskFactor::MutansStreptococci,
                                 RiskFactor::FluorideProgramme, RiskFactor::SalivaSecretion,
                                 RiskFactor::BufferCapacity};
  const int ranks[] = {2, 2, 1, 2, 0, 0, 0};
  for (std::size_t i = 0; i < levers.size(); ++i) {
    EXPECT_EQ(levers[i].factor, expected[i]);
    EXPECT_EQ(levers[i].gain, RiskModel::GainAtZero(now, expected[i]));
    EXPECT_EQ(levers[i].gain.has_value(), i < 4) << NumberOf(levers[i].factor);
    EXPECT_EQ(levers[i].rank, ranks[i]) << NumberOf(levers[i].factor);
  }
}

TEST(Simulation, GainsThatShowAlikeShareTheirRank) {
  // Ranks of the levers diet contents .. buffer capacity: one more than the number of gains that
  // show larger, kept while at most 3.
  const struct {
    const char* now;
    int ranks[7];
  } cases[] = {
      // Saliva and buffer both +5: first together; plaque +4 is third, the +2 and +1 none.
      {"1111111111", {0, 0, 3, 0, 0, 1, 1}},
      // +16, +11, then diet contents, diet frequency and plaque all +10: five marked.
      {"2222222222", {3, 3, 3, 2, 1, 0, 0}},
      // +10 and +8, then saliva and buffer capacity at +5 share the third place.
      {"1112211111", {0, 1, 2, 0, 0, 3, 3}},
  };
  for (const auto& c : cases) {
    const std::vector<RiskModel::Lever> levers = RiskModel::PreventionLevers(ScenarioOf(c.now));
    ASSERT_EQ(levers.size(), 7u);
    for (std::size_t i = 0; i < levers.size(); ++i)
      EXPECT_EQ(levers[i].rank, c.ranks[i]) << c.now << " factor " << NumberOf(levers[i].factor);
  }
}

TEST(Simulation, ATargetRunsFromZeroUpToTodaysScore) {
  const struct {
    const char* now;
    RiskFactor factor;
    int highest;
  } cases[] = {
      {"1111121111", RiskFactor::MutansStreptococci, 2},
      {"1111111311", RiskFactor::SalivaSecretion, 3},
      {"1100000001", RiskFactor::DietContents, 0},
      // Not given: no score to hold the target under, so the whole scale.
      {"111111_111", RiskFactor::FluorideProgramme, 3},
      {"11111111_1", RiskFactor::BufferCapacity, 2},
  };
  for (const auto& c : cases) {
    const RiskModel::TargetRange range = RiskModel::TargetRangeOf(ScenarioOf(c.now), c.factor);
    EXPECT_EQ(range.lowest, 0) << c.now;
    EXPECT_EQ(range.highest, c.highest) << c.now;
  }
}

TEST(Simulation, LoweredFactorsAreThoseBelowTodayLargestGainFirst) {
  // From 2222222222: diet contents to 1, fluoride programme to 0, saliva secretion to 1; buffer
  // capacity stays, plaque goes up, and the caries experience, which prevention does not change,
  // is no measure even when lowered.
  const Scenario now = ScenarioOf("2222222222");
  Scenario goal = RiskModel::WithScore(now, RiskFactor::CariesExperience, 0);
  goal = RiskModel::WithScore(goal, RiskFactor::DietContents, 1);
  goal = RiskModel::WithScore(goal, RiskFactor::FluorideProgramme, 0);
  goal = RiskModel::WithScore(goal, RiskFactor::SalivaSecretion, 1);
  goal = RiskModel::WithScore(goal, RiskFactor::PlaqueAmount, 3);
  const std::vector<RiskModel::LoweredFactor> lowered = RiskModel::LoweredFactors(now, goal);
  ASSERT_EQ(lowered.size(), 3u);
  EXPECT_EQ(lowered[0].factor, RiskFactor::FluorideProgramme);
  EXPECT_EQ(lowered[1].factor, RiskFactor::DietContents);
  EXPECT_EQ(lowered[2].factor, RiskFactor::SalivaSecretion);
  for (const RiskModel::LoweredFactor& f : lowered) {
    const int target = *RiskModel::ReadWholeNumber(goal.scores[NumberOf(f.factor) - 1]);
    EXPECT_EQ(f.gain, RiskModel::ResultFor(RiskModel::WithScore(now, f.factor, target))->Chance -
                          RiskModel::ResultFor(now)->Chance);
  }
  EXPECT_GT(lowered[0].gain, lowered[1].gain);
  EXPECT_GT(lowered[1].gain, lowered[2].gain);

  // A factor not given today has no score to lower, whatever its target.
  const Scenario blank = ScenarioOf("111111_111");
  EXPECT_TRUE(RiskModel::LoweredFactors(
                  blank, RiskModel::WithScore(blank, RiskFactor::FluorideProgramme, 0))
                  .empty());
  EXPECT_TRUE(
      RiskModel::LoweredFactors(ScenarioOf("11111____1"), ScenarioOf("0000000000")).empty());
}

TEST(Simulation, NoRankForNoVisibleGainOrALossAndNoGainBeyondWhatIsLeft) {
  // Every lever already at 0: nothing to gain, nothing ranked.
  for (const RiskModel::Lever& lever : RiskModel::PreventionLevers(ScenarioOf("3200000003"))) {
    EXPECT_EQ(lever.gain, 0.0) << NumberOf(lever.factor);
    EXPECT_EQ(lever.rank, 0);
  }
  // Diet frequency at 0 alone would lower this patient's chance: it is shown as a loss, never
  // ranked, while the three largest gains are.
  const std::vector<RiskModel::Lever> levers =
      RiskModel::PreventionLevers(ScenarioOf("0001331321"));
  int ranked = 0;
  for (const RiskModel::Lever& lever : levers) {
    if (lever.factor == RiskFactor::DietFrequency) {
      EXPECT_LT(*lever.gain, -4.9);
      EXPECT_EQ(lever.rank, 0);
    }
    ranked += lever.rank > 0;
  }
  EXPECT_EQ(ranked, 3);
  // Two gains above zero, of which one rounds to a point: only that one is ranked.
  for (const RiskModel::Lever& lever : RiskModel::PreventionLevers(ScenarioOf("0000110001"))) {
    if (lever.factor == RiskFactor::PlaqueAmount) {
      EXPECT_NEAR(*lever.gain, 0.716, 0.001);
      EXPECT_EQ(lever.rank, 1);
    } else if (lever.factor == RiskFactor::MutansStreptococci) {
      EXPECT_NEAR(*lever.gain, 0.233, 0.001);
      EXPECT_EQ(lever.rank, 0) << "shown as +0";
    } else {
      EXPECT_EQ(lever.rank, 0);
    }
  }

  // No lever gains more than is left up to 100 %, at either end of the chance.
  for (const char* pattern : {"0000000000", "0010000001", "3233333323", "2222222222"}) {
    const double today = RiskModel::ResultFor(ScenarioOf(pattern))->Chance;
    for (const RiskModel::Lever& lever : RiskModel::PreventionLevers(ScenarioOf(pattern)))
      EXPECT_LE(*lever.gain, 100 - today) << pattern << " factor " << NumberOf(lever.factor);
  }
}

}  // namespace
