#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/ComputeSectors.h"

#include "ModelTestSupport.h"

namespace {

using namespace RiskModel;

constexpr int kScoreSets = 589824;  // 4^8 * 3^2 complete score sets

// Fills the scores of one complete score set by model position; related diseases and buffer
// capacity run 0-2, the others 0-3.
void ScoresOf(int index, int digits[10]) {
  for (int p = 1; p <= 10; ++p) {
    const int range = (p == kRelatedDiseases || p == kBufferCapacity) ? 3 : 4;
    digits[p - 1] = index % range;
    index /= range;
  }
}

// Every complete score set under all nine pairs of choices, in the six-byte format and in plain
// double: finite, non-negative, adding up to 100, and the two arithmetics agreeing.
TEST(ExhaustiveSweep, AllScoreSetsUnderAllNineChoicePairs) {
  const int sums[9] = {10, 15, 7, 15, 20, 12, 8, 13, 5};  // (c,g) for c, g in 1..3
  SectorQuantities q{};
  BasicSectorQuantities<double> qd{};
  double minChance = 1e9, maxChance = -1e9;
  int minIndex = -1, maxIndex = -1;
  long failures = 0;
  for (int s = 0; s < 9; ++s) {
    const SixByteReal adjustment = SixByteReal::Exact(sums[s]);
    for (int index = 0; index < kScoreSets; ++index) {
      int digits[10];
      ScoresOf(index, digits);
      NormalisedScores scores;
      BasicNormalisedScores<double> plain;
      for (int p = 0; p < 10; ++p) {
        scores[p] = SixByteReal::Exact(digits[p]);
        plain[p] = digits[p];
      }
      const SectorResult r = ComputeSectors(scores, adjustment, q);
      const SectorResult d = ComputeSectorsInDouble(plain, sums[s], qd);
      const double values[5] = {r.Chance, r.Diet, r.Bacteria, r.Susceptibility, r.Circumstances};
      const double reference[5] = {d.Chance, d.Diet, d.Bacteria, d.Susceptibility, d.Circumstances};
      double total = 0;
      bool ok = true;
      for (int k = 0; k < 5; ++k) {
        ok = ok && std::isfinite(values[k]) && values[k] >= 0 &&
             std::fabs(values[k] - reference[k]) <= 1e-9;
        total += values[k];
      }
      ok = ok && std::fabs(total - 100) <= 1e-9;
      if (!ok && ++failures <= 5) {
        ADD_FAILURE() << "score set " << index << " sum " << sums[s] << ": chance " << r.Chance
                      << " vs " << d.Chance << ", total " << total;
      }
      if (s == 0) {
        if (r.Chance < minChance)
          minChance = r.Chance, minIndex = index;
        if (r.Chance > maxChance)
          maxChance = r.Chance, maxIndex = index;
      }
    }
  }
  EXPECT_EQ(failures, 0);

  // With both boxes on the standard sample: minimum with every factor at its maximum, maximum
  // with every factor 0 except fluoride programme 1.
  EXPECT_NEAR(minChance, 0.1627, 0.00005);
  EXPECT_NEAR(maxChance, 99.8606, 0.00005);
  int digits[10];
  ScoresOf(minIndex, digits);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(digits[p - 1], (p == kRelatedDiseases || p == kBufferCapacity) ? 2 : 3) << p;
  }
  ScoresOf(maxIndex, digits);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(digits[p - 1], p == kFluorideProgramme ? 1 : 0) << p;
  }
}

}  // namespace

namespace {

// FNV-1a over the bits of every double fed to it.
struct BitDigest {
  std::uint64_t value = 14695981039346656037u;
  void Add(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    for (int i = 0; i < 8; ++i, bits >>= 8)
      value = (value ^ (bits & 0xff)) * 1099511628211u;
  }
};

}  // namespace

// Every stored quantity and every percentage of the whole sweep, bit for bit as the six-byte
// arithmetic has always given them: a faster arithmetic must not move a single bit.
TEST(ExhaustiveSweep, EveryQuantityKeepsItsBits) {
  const int sums[9] = {10, 15, 7, 15, 20, 12, 8, 13, 5};
  SectorQuantities q{}, wq{};
  BitDigest digest;
  long wholeDifferences = 0;
  for (const int sum : sums) {
    for (int index = 0; index < kScoreSets; ++index) {
      int digits[10];
      ScoresOf(index, digits);
      NormalisedScores scores;
      for (int p = 0; p < 10; ++p)
        scores[p] = SixByteReal::Exact(digits[p]);
      const SectorResult r = ComputeSectors(scores, SixByteReal::Exact(sum), q);
      for (const double percent : PercentsBySector(r))
        digest.Add(percent);
      // The same scores as whole numbers, as the batch run gives them, keep every bit too.
      std::array<int, 10> whole{};
      std::copy(std::begin(digits), std::end(digits), whole.begin());
      const SectorResult w = ComputeSectors(whole, SixByteReal::Exact(sum), wq);
      if ((std::memcmp(&r, &w, sizeof r) != 0 || std::memcmp(&q, &wq, sizeof q) != 0) &&
          ++wholeDifferences <= 5)
        ADD_FAILURE() << "whole scores differ at " << index << " under " << sum;
      for (const SixByteReal v : {q.CircumstancesBase,   q.BiologicalSum,
                                  q.LevelTwoPoints,      q.LevelThreePoints,
                                  q.PairPoints,          q.GroupPoints,
                                  q.CombinedPoints,      q.FluorideCredit,
                                  q.DietBacteriaScore,   q.WeightedBiologicalSum,
                                  q.DryMouthSurcharge,   q.NoFluorideSurcharge,
                                  q.DietValue,           q.BacteriaValue,
                                  q.SusceptibilityValue, q.CircumstancesValue,
                                  q.RiskValueSum,        q.NetRiskValue,
                                  q.ChanceBase,          q.RiskPoints,
                                  q.RawChance,           q.JudgedChance,
                                  q.ChanceValue,         q.SectorTotal})
        digest.Add(v.ToDouble());
    }
  }
  EXPECT_EQ(digest.value, std::uint64_t{5487603333562394536u});
  EXPECT_EQ(wholeDifferences, 0);
}

namespace {

std::uint64_t BitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// ComputeSectors and the computation rounding every step as written agree on every bit of every
// quantity and percentage.
void ExpectSameBits(const NormalisedScores& scores, SixByteReal adjustment, int item) {
  SectorQuantities fast{}, written{};
  const SectorResult r = ComputeSectors(scores, adjustment, fast);
  const SectorResult w = ComputeSectorsStepByStep(scores, adjustment, written);
  const auto rp = PercentsBySector(r), wp = PercentsBySector(w);
  for (std::size_t k = 0; k < rp.size(); ++k)
    ASSERT_EQ(BitsOf(rp[k]), BitsOf(wp[k])) << "item " << item << " percentage " << k;
  const auto steps = [](const SectorQuantities& q) {
    return std::array<SixByteReal, 24>{
        q.CircumstancesBase, q.BiologicalSum,         q.LevelTwoPoints,      q.LevelThreePoints,
        q.PairPoints,        q.GroupPoints,           q.CombinedPoints,      q.FluorideCredit,
        q.DietBacteriaScore, q.WeightedBiologicalSum, q.DryMouthSurcharge,   q.NoFluorideSurcharge,
        q.DietValue,         q.BacteriaValue,         q.SusceptibilityValue, q.CircumstancesValue,
        q.RiskValueSum,      q.NetRiskValue,          q.ChanceBase,          q.RiskPoints,
        q.RawChance,         q.JudgedChance,          q.ChanceValue,         q.SectorTotal};
  };
  const auto f = steps(fast), s = steps(written);
  for (std::size_t k = 0; k < f.size(); ++k)
    ASSERT_EQ(BitsOf(f[k].ToDouble()), BitsOf(s[k].ToDouble())) << "item " << item << " step " << k;
}

}  // namespace

// The shortcuts hold for any adjustment sum (zero, negative, -0, fractional, tiny, huge), and
// scores that are not whole numbers 0..3 (fractions, negative, -0, larger) take the steps as
// written.
TEST(ExhaustiveSweep, ShortcutsGiveTheBitsOfEveryStepAsWritten) {
  const SixByteReal adjustments[] = {
      SixByteReal::Exact(0),         SixByteReal::Round(-0.0L),  SixByteReal::Exact(-7),
      SixByteReal::Round(1.0L / 3),  SixByteReal::Round(1e-30L), SixByteReal::Round(1e30L),
      SixByteReal::Round(-2.71828L),
  };
  for (const SixByteReal adjustment : adjustments) {
    for (int index = 0; index < kScoreSets; index += 11) {
      int digits[10];
      ScoresOf(index, digits);
      NormalisedScores scores;
      for (int p = 0; p < 10; ++p)
        scores[p] = SixByteReal::Exact(digits[p]);
      ExpectSameBits(scores, adjustment, index);
    }
  }
  const SixByteReal odd[] = {SixByteReal::Round(-0.0L), SixByteReal::Round(0.5L),
                             SixByteReal::Round(2.75L), SixByteReal::Exact(4),
                             SixByteReal::Exact(-1),    SixByteReal::Round(1.0L / 3),
                             SixByteReal::Exact(3),     SixByteReal::Exact(1),
                             SixByteReal::Exact(0),     SixByteReal::Exact(2)};
  model_test::XorShift next(0x9E3779B97F4A7C15u);
  for (int item = 0; item < 40000; ++item) {
    NormalisedScores scores;
    for (int p = 0; p < 10; ++p) {
      const std::uint64_t state = next();
      // Mostly whole numbers 0..3, so that a single odd score decides the path.
      scores[p] = state % 4 == 0 ? odd[state / 4 % 10]
                                 : SixByteReal::Exact(static_cast<int>(state / 4 % 4));
    }
    ExpectSameBits(scores, adjustments[item % 7], item);
  }
}
