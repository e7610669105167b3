#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ModelTestSupport.h"
#include "model/ComputeSectors.h"
#include "model/RiskModel.h"

namespace {

using model_test::EnterScores;

struct Row {
  const char* scores;  // entry order 1..10, '_' = not given
  int country, group;
  double chance, diet, bacteria, susceptibility, circumstances;
};

// Four decimals, as the published table shows them.
void ExpectFourDecimals(double actual, double expected, const char* what, const char* scores) {
  EXPECT_LE(std::fabs(actual - expected), 0.00005 + 1e-12) << what << " for " << scores;
}

TEST(ComputeSectors, PublishedScoreSetsToFourDecimals) {
  const Row rows[] = {
      {"0000000000", 1, 1, 99.8555, 0.0188, 0.0314, 0.0628, 0.0314},
      {"3233333323", 1, 1, 0.1627, 9.7614, 9.7614, 75.0324, 5.2821},
      {"1111111111", 1, 1, 86.4867, 3.2567, 3.2567, 4.8851, 2.1148},
      {"2122222111", 1, 1, 36.2391, 18.2853, 18.2853, 18.2853, 8.9052},
      {"2222222222", 1, 1, 9.9721, 21.6969, 21.6969, 32.5453, 14.0889},
      {"111111___1", 1, 1, 77.0643, 4.9331, 4.9331, 9.8662, 3.2033},
      {"000000___1", 1, 1, 94.6874, 0.3007, 0.5012, 4.0095, 0.5012},
      {"1111111110", 1, 1, 93.8150, 1.4906, 1.4906, 2.2359, 0.9679},
      {"1111111112", 1, 1, 64.9864, 8.4383, 8.4383, 12.6575, 5.4794},
      {"1111111113", 1, 1, 1.1907, 23.8132, 23.8132, 35.7198, 15.4631},
      {"0111111111", 1, 1, 95.0869, 1.2846, 1.2846, 1.9269, 0.4171},
      {"1111110111", 1, 1, 88.4904, 3.1539, 3.1539, 3.1539, 2.0480},
      {"1111113111", 1, 1, 38.2867, 6.7304, 6.7304, 43.8821, 4.3704},
      {"1111111311", 1, 1, 61.3907, 3.0926, 3.0926, 30.4159, 2.0082},
      {"1111111111", 3, 3, 76.1908, 5.7381, 5.7381, 8.6071, 3.7260},
      {"1111111111", 2, 2, 92.7537, 1.7464, 1.7464, 2.6195, 1.1340},
      {"1111111111", 2, 3, 88.4794, 2.7765, 2.7765, 4.1647, 1.8029},
      {"1111111111", 3, 2, 89.2705, 2.5858, 2.5858, 3.8787, 1.6791},
  };
  RiskModel::FactorStore store;
  for (const Row& r : rows) {
    EnterScores(store, r.scores, r.country, r.group);
    ExpectFourDecimals(store.ChancePercent(), r.chance, "chance", r.scores);
    ExpectFourDecimals(store.DietPercent(), r.diet, "diet", r.scores);
    ExpectFourDecimals(store.BacteriaPercent(), r.bacteria, "bacteria", r.scores);
    ExpectFourDecimals(store.SusceptibilityPercent(), r.susceptibility, "susceptibility", r.scores);
    ExpectFourDecimals(store.CircumstancesPercent(), r.circumstances, "circumstances", r.scores);
  }
}

// Intermediate quantities as published, to six decimals.
void ExpectSix(SixByteReal actual, double expected, const char* what) {
  EXPECT_LE(std::fabs(actual.ToDouble() - expected), 0.0000005 + 1e-12) << what;
}

TEST(ComputeSectors, IntermediatesWithEveryScoreOne) {
  RiskModel::FactorStore store;
  EnterScores(store, "1111111111", 1, 1);
  const RiskModel::SectorQuantities& q = store.LastQuantities();
  ExpectSix(q.CircumstancesBase, 1.298701, "CircumstancesBase");
  ExpectSix(q.BiologicalSum, 7, "BiologicalSum");
  ExpectSix(q.LevelTwoPoints, 8, "LevelTwoPoints");
  ExpectSix(q.LevelThreePoints, 0, "LevelThreePoints");
  ExpectSix(q.PairPoints, 0, "PairPoints");
  ExpectSix(q.GroupPoints, 0, "GroupPoints");
  ExpectSix(q.CombinedPoints, 1, "CombinedPoints");
  ExpectSix(q.FluorideCredit, 4.69, "FluorideCredit");
  ExpectSix(q.DietBacteriaScore, 4, "DietBacteriaScore");
  ExpectSix(q.WeightedBiologicalSum, 11.41, "WeightedBiologicalSum");
  ExpectSix(q.DryMouthSurcharge, 0, "DryMouthSurcharge");
  ExpectSix(q.NoFluorideSurcharge, 0, "NoFluorideSurcharge");
  ExpectSix(q.DietValue, 2, "DietValue");
  ExpectSix(q.BacteriaValue, 2, "BacteriaValue");
  ExpectSix(q.SusceptibilityValue, 3, "SusceptibilityValue");
  ExpectSix(q.CircumstancesValue, 1.298701, "CircumstancesValue");
  ExpectSix(q.RiskValueSum, 8.298701, "RiskValueSum");
  ExpectSix(q.NetRiskValue, 3.608701, "NetRiskValue");
  ExpectSix(q.ChanceBase, 51.41, "ChanceBase");
  ExpectSix(q.RiskPoints, 9, "RiskPoints");
  ExpectSix(q.RawChance, 53.112554, "RawChance");
  ExpectSix(q.JudgedChance, 53.112554, "JudgedChance");
  ExpectSix(q.SectorTotal, 61.411255, "SectorTotal");
}

TEST(ComputeSectors, IntermediatesWithEveryFactorAtItsMaximum) {
  RiskModel::FactorStore store;
  EnterScores(store, "3233333323", 1, 1);
  const RiskModel::SectorQuantities& q = store.LastQuantities();
  ExpectSix(q.CircumstancesBase, 3.246753, "CircumstancesBase");
  ExpectSix(q.BiologicalSum, 20, "BiologicalSum");
  ExpectSix(q.LevelTwoPoints, 6, "LevelTwoPoints");
  ExpectSix(q.LevelThreePoints, 71, "LevelThreePoints");
  ExpectSix(q.PairPoints, 30, "PairPoints");
  ExpectSix(q.GroupPoints, 41, "GroupPoints");
  ExpectSix(q.CombinedPoints, 71, "CombinedPoints");
  ExpectSix(q.FluorideCredit, 0, "FluorideCredit");
  ExpectSix(q.WeightedBiologicalSum, 20, "WeightedBiologicalSum");
  ExpectSix(q.DryMouthSurcharge, 20, "DryMouthSurcharge");
  ExpectSix(q.NoFluorideSurcharge, 18.12, "NoFluorideSurcharge");
  ExpectSix(q.SusceptibilityValue, 46.12, "SusceptibilityValue");
  ExpectSix(q.RiskValueSum, 61.366753, "RiskValueSum");
  ExpectSix(q.NetRiskValue, 61.366753, "NetRiskValue");
  ExpectSix(q.ChanceBase, 78.12, "ChanceBase");
  ExpectSix(q.RiskPoints, 148, "RiskPoints");
  ExpectSix(q.RawChance, 1.131976, "RawChance");
  ExpectSix(q.JudgedChance, 0, "JudgedChance");
  EXPECT_EQ(q.ChanceValue, RiskModel::OneTenth());
  ExpectSix(q.SectorTotal, 61.466753, "SectorTotal");
}

TEST(ComputeSectors, IntermediatesWithEveryScoreZero) {
  RiskModel::FactorStore store;
  EnterScores(store, "0000000000", 1, 1);
  const RiskModel::SectorQuantities& q = store.LastQuantities();
  ExpectSix(q.GroupPoints, -10, "GroupPoints");
  ExpectSix(q.CombinedPoints, 1, "CombinedPoints");
  ExpectSix(q.FluorideCredit, 0.8823, "FluorideCredit");
  EXPECT_EQ(q.DietValue, RiskModel::ThreeTenths());
  ExpectSix(q.BacteriaValue, 0.5, "BacteriaValue");
  ExpectSix(q.SusceptibilityValue, 1, "SusceptibilityValue");
  ExpectSix(q.CircumstancesValue, 0.5, "CircumstancesValue");
  ExpectSix(q.NetRiskValue, 1.4177, "NetRiskValue");
  ExpectSix(q.ChanceBase, 40, "ChanceBase");
  ExpectSix(q.RiskPoints, 1, "RiskPoints");
  ExpectSix(q.RawChance, 385.823, "RawChance");
  // The published sixth decimals of these two (1589.590761, 1591.890761) are one unit above the
  // exact products: 385.823 * (2.37 + 1.75) = 1589.59076 and 1589.59076 + 2.3 = 1591.89076.
  ExpectSix(q.JudgedChance, 1589.59076, "JudgedChance");
  ExpectSix(q.SectorTotal, 1591.89076, "SectorTotal");
}

}  // namespace
