#include "model/ComputeSectors.h"

namespace RiskModel {

SixByteReal ThreeTenths() {
  static const SixByteReal value = SixByteReal::FromBytes({0x7F, 0x9A, 0x99, 0x99, 0x99, 0x19});
  return value;
}

SixByteReal OneTenth() {
  static const SixByteReal value = SixByteReal::FromBytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C});
  return value;
}

namespace {

// How one number type computes: Ext is the type of the arithmetic inside a step, Store rounds a
// step's result to the stored type.
struct SixByteArithmetic {
  using Stored = SixByteReal;
  using Ext = long double;
  static Ext X(Stored v) { return v.Extended(); }
  static Stored Store(Ext v) { return SixByteReal::Round(v); }
  static Stored Exact(int v) { return SixByteReal::Exact(v); }
  static Stored ThreeTenths() { return RiskModel::ThreeTenths(); }
  static Stored OneTenth() { return RiskModel::OneTenth(); }
  static double Out(Stored v) { return v.ToDouble(); }
};

struct DoubleArithmetic {
  using Stored = double;
  using Ext = double;
  static Ext X(Stored v) { return v; }
  static Stored Store(Ext v) { return v; }
  static Stored Exact(int v) { return v; }
  static Stored ThreeTenths() { return 0.3; }
  static Stored OneTenth() { return 0.1; }
  static double Out(Stored v) { return v; }
};

template <class A>
SectorResult Compute(const BasicNormalisedScores<typename A::Stored>& s,
                     typename A::Stored adjustmentSum,
                     BasicSectorQuantities<typename A::Stored>& q) {
  using Ext = typename A::Ext;
  using Stored = typename A::Stored;
  const auto X = [](Stored v) { return A::X(v); };
  const auto Store = [](Ext v) { return A::Store(v); };
  // Decimal constants are the nearest extended-precision values.
  const auto C = [](long double literal) { return static_cast<Ext>(literal); };

  const Ext ce = X(s[kCariesExperience - 1]);
  const Ext rd = X(s[kRelatedDiseases - 1]);
  const Ext cj = X(s[kClinicalJudgement - 1]);
  const Ext dc = X(s[kDietContents - 1]);
  const Ext df = X(s[kDietFrequency - 1]);
  const Ext pa = X(s[kPlaqueAmount - 1]);
  const Ext ms = X(s[kMutansStreptococci - 1]);
  const Ext fp = X(s[kFluorideProgramme - 1]);
  const Ext ss = X(s[kSalivaSecretion - 1]);
  const Ext bc = X(s[kBufferCapacity - 1]);
  const Stored zero = Store(0);

  // Derived sums.
  q.CircumstancesBase = Store((ce + rd) / C(1.54L));
  q.BiologicalSum = Store(dc + df + pa + ms + fp + ss + bc);

  // Point tables: each row that holds adds its points, in the order of the rows. The points are
  // small whole numbers, exact in every type, so they are added as integers and stored as they
  // are: rounding them would change nothing.
  int levelTwoPoints = 0;
  if (dc == 2)
    levelTwoPoints += 5;
  if (df == 2)
    levelTwoPoints += 6;
  if (pa == 2)
    levelTwoPoints += 5;
  if (ms == 2)
    levelTwoPoints += 7;
  if (fp == 2)
    levelTwoPoints += 5;
  if (ss > 0)
    levelTwoPoints += 3;
  if (bc > 0)
    levelTwoPoints += 3;
  if (pa == 1)
    levelTwoPoints += 2;
  q.LevelTwoPoints = A::Exact(levelTwoPoints);

  int levelThreePoints = 0;
  if (dc == 3)
    levelThreePoints += 8;
  if (df == 3)
    levelThreePoints += 10;
  if (pa == 3)
    levelThreePoints += 8;
  if (ms == 3)
    levelThreePoints += 12;
  if (fp == 3)
    levelThreePoints += 30;
  if (ss == 2)
    levelThreePoints += 3;
  if (bc == 2)
    levelThreePoints += 3;
  q.LevelThreePoints = A::Exact(levelThreePoints);

  int pairPoints = 0;
  if (dc + df == 6)
    pairPoints += 10;
  if (dc + df == 5)
    pairPoints += 5;
  if (pa + ms == 6)
    pairPoints += 10;
  if (pa + ms == 5)
    pairPoints += 5;
  if (ss + bc == 4)
    pairPoints += 5;
  if (ss + bc == 5)
    pairPoints += 10;
  q.PairPoints = A::Exact(pairPoints);

  int groupPoints = 0;
  if (dc + df + pa > 7)
    groupPoints += 10;
  if (dc + df + ms > 6)
    groupPoints += 17;
  if (dc == 0)
    groupPoints += -10;
  if (dc + df + pa + ms + fp > 9)
    groupPoints += 14;
  q.GroupPoints = A::Exact(groupPoints);

  const int pairAndGroup = pairPoints + groupPoints;
  const int combinedPoints = pairAndGroup < 8 ? 1 : pairAndGroup;
  q.CombinedPoints = A::Exact(combinedPoints);

  // Fluoride credit.
  if (fp == 0) {
    q.FluorideCredit = Store(
        (X(q.BiologicalSum) + (X(q.LevelTwoPoints) + X(q.LevelThreePoints)) + C(1.73L)) * C(0.51L));
  } else if (fp == 1) {
    q.FluorideCredit = Store(X(q.BiologicalSum) * C(0.67L));
  } else {
    q.FluorideCredit = zero;
  }

  // Weighted sum and surcharges.
  q.DietBacteriaScore = Store(dc + df + pa + ms);
  q.WeightedBiologicalSum = X(q.DietBacteriaScore) < 7
                                ? Store(X(q.BiologicalSum) * C(1.63L))
                                : q.BiologicalSum;  // times 1, already stored
  q.DryMouthSurcharge = ss == 3 ? q.WeightedBiologicalSum : zero;
  q.NoFluorideSurcharge = fp == 3 ? Store(C(1.04L) * dc + df + pa + ms + fp + ss) : zero;

  // Raw sector values, each with a fixed value in place of 0.
  q.DietValue = Store(dc + df);
  if (X(q.DietValue) == 0)
    q.DietValue = A::ThreeTenths();
  q.BacteriaValue = Store(pa + ms);
  if (X(q.BacteriaValue) == 0)
    q.BacteriaValue = Store(C(0.5L));
  q.SusceptibilityValue = Store(fp + ss + bc + X(q.DryMouthSurcharge) + X(q.NoFluorideSurcharge));
  if (X(q.SusceptibilityValue) == 0)
    q.SusceptibilityValue = Store(1);
  q.CircumstancesValue = q.CircumstancesBase;
  if (X(q.CircumstancesValue) == 0)
    q.CircumstancesValue = Store(C(0.5L));

  // Raw chance.
  q.RiskValueSum = Store(X(q.DietValue) + X(q.BacteriaValue) + X(q.SusceptibilityValue) +
                         X(q.CircumstancesValue));
  q.NetRiskValue = Store(X(q.RiskValueSum) - X(q.FluorideCredit));
  q.ChanceBase = Store(40 + X(q.WeightedBiologicalSum) + X(q.NoFluorideSurcharge));
  q.RiskPoints = A::Exact(levelTwoPoints + levelThreePoints + combinedPoints);
  const Ext quotient = X(adjustmentSum) / X(q.RiskPoints);  // formed before the product
  q.RawChance = Store((X(q.ChanceBase) - X(q.NetRiskValue)) * quotient);

  // Clinical judgement: four products, each stored before the sum.
  const Ext raw = X(q.RawChance);
  const Stored judgedZero = cj == 0 ? Store(raw * C(2.37L)) : zero;
  const Stored judgedOne = cj == 1 ? q.RawChance : zero;  // times 1, already stored
  const Stored judgedTwo = cj == 2 ? Store(raw * C(0.29L)) : zero;
  const Stored cariesFree = ce == 0 ? Store(raw * C(1.75L)) : zero;
  q.JudgedChance = Store(X(judgedZero) + X(judgedOne) + X(judgedTwo) + X(cariesFree));
  q.ChanceValue = cj == 3 ? A::OneTenth() : q.JudgedChance;

  // Percentages: the product with 100 first, then the quotient.
  q.SectorTotal = Store(X(q.ChanceValue) + X(q.DietValue) + X(q.BacteriaValue) +
                        X(q.SusceptibilityValue) + X(q.CircumstancesValue));
  const Ext total = X(q.SectorTotal);
  const auto percent = [&](Stored v) { return A::Out(Store(X(v) * 100 / total)); };
  SectorResult result;
  result.Chance = percent(q.ChanceValue);
  result.Diet = percent(q.DietValue);
  result.Bacteria = percent(q.BacteriaValue);
  result.Susceptibility = percent(q.SusceptibilityValue);
  result.Circumstances = percent(q.CircumstancesValue);
  return result;
}

}  // namespace

SectorResult ComputeSectors(const NormalisedScores& scores, SixByteReal adjustmentSum,
                            SectorQuantities& quantities) {
  return Compute<SixByteArithmetic>(scores, adjustmentSum, quantities);
}

SectorResult ComputeSectorsInDouble(const BasicNormalisedScores<double>& scores,
                                    double adjustmentSum,
                                    BasicSectorQuantities<double>& quantities) {
  return Compute<DoubleArithmetic>(scores, adjustmentSum, quantities);
}

}  // namespace RiskModel
