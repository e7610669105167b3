#include "model/ComputeSectors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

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
// step's result to the stored type. kShortcuts: whether the computation takes the exact
// shortcuts below, which pay only where rounding costs (a trip through memory for the six-byte
// format); they give the very bits of the steps as written.
struct SixByteArithmetic {
  using Stored = SixByteReal;
  using Ext = long double;
  static constexpr bool kShortcuts = true;
  static Ext X(Stored v) { return v.Extended(); }
  static Stored Store(Ext v) { return SixByteReal::Round(v); }
  static Stored Exact(int v) { return SixByteReal::Exact(v); }
  static Stored ThreeTenths() { return RiskModel::ThreeTenths(); }
  static Stored OneTenth() { return RiskModel::OneTenth(); }
  static double Out(Stored v) { return v.ToDouble(); }

  // Steps of one operation on stored values, rounded from the double result, which needs no trip
  // through the extended format.
  static Stored Sum(double a, double b) {
    return Rounded(a + b, [&] { return Ext{a} + Ext{b}; });
  }
  static Stored Difference(double a, double b) {
    return Rounded(a - b, [&] { return Ext{a} - Ext{b}; });
  }
  static Stored Product(double a, double b) {
    return Rounded(a * b, [&] { return Ext{a} * Ext{b}; });
  }
  // The product with 100 is exact in either type (40 + 5 significant bits), so only the quotient
  // rounds.
  static Stored Percent(Stored v, Stored total) {
    return Rounded(v.ToDouble() * 100 / total.ToDouble(), [&] { return X(v) * 100 / X(total); });
  }

 private:
  template <class Extended>
  static Stored Rounded(double nearest, Extended extended) {
    const std::optional<SixByteReal> rounded = SixByteReal::RoundOfDouble(nearest);
    return rounded ? *rounded : Store(extended());
  }
};

// The six-byte arithmetic rounding every step as written: the reference of the shortcuts.
struct SixByteStepByStep : SixByteArithmetic {
  static constexpr bool kShortcuts = false;
};

struct DoubleArithmetic {
  using Stored = double;
  using Ext = double;
  static constexpr bool kShortcuts = false;
  static Ext X(Stored v) { return v; }
  static Stored Store(Ext v) { return v; }
  static Stored Exact(int v) { return v; }
  static Stored ThreeTenths() { return 0.3; }
  static Stored OneTenth() { return 0.1; }
  static double Out(Stored v) { return v; }
};

// The steps whose operand is a single whole number when the scores are: the computation and the
// shortcuts' tables both take them from here, so a table entry has the step's bits by
// construction.
template <class A>
struct Steps {
  using Ext = typename A::Ext;
  using Stored = typename A::Stored;
  // Decimal constants are the nearest extended-precision values.
  static Ext C(long double literal) { return static_cast<Ext>(literal); }

  static Stored CircumstancesBase(Ext ceAndRd) { return A::Store(ceAndRd / C(1.54L)); }
  static Stored CreditWithoutProgramme(Ext biologicalAndLevelPoints) {
    return A::Store((biologicalAndLevelPoints + C(1.73L)) * C(0.51L));
  }
  static Stored CreditWithSomeProgramme(Ext biologicalSum) {
    return A::Store(biologicalSum * C(0.67L));
  }
  static Stored Weighted(Ext biologicalSum) { return A::Store(biologicalSum * C(1.63L)); }
  static Stored NoFluorideSurcharge(Ext dc, Ext df, Ext pa, Ext ms, Ext fp, Ext ss) {
    return A::Store(C(1.04L) * dc + df + pa + ms + fp + ss);
  }
  static Stored ChanceBase(Ext weighted, Ext noFluorideSurcharge) {
    return A::Store(40 + weighted + noFluorideSurcharge);
  }
};

// The shortcuts cover whole-number scores 0..kTopScore: every scale's range.
constexpr int kTopScore = [] {
  int top = 0;
  for (const FactorFacts& f : kFactors)
    top = f.maximum > top ? f.maximum : top;
  return top;
}();
constexpr int kBiologicalFactors = 7;  // the terms of the biological sum
constexpr int kTopBiologicalSum = kBiologicalFactors * kTopScore;

// The scores as whole numbers when each is one of 0..kTopScore (not -0, whose sums keep their
// sign), by model position as the scores. Checked without a branch per score: a score out of
// range is converted as 0 and then differs from it.
template <class A>
std::optional<std::array<int, kFactorCount>> WholeScores(
    const BasicNormalisedScores<typename A::Stored>& s) {
  std::array<int, kFactorCount> whole{};
  bool allWhole = true;
  for (std::size_t p = 0; p < whole.size(); ++p) {
    const double v = A::Out(s[p]);
    whole[p] = static_cast<int>(v >= 0 && v <= kTopScore ? v : 0);
    allWhole &= (whole[p] == v) & !std::signbit(v);
  }
  if (!allWhole)
    return std::nullopt;
  return whole;
}

// The steps of Steps<A> for every whole operand that whole-number scores give, filled once.
template <class A>
struct StepTables {
  using Stored = typename A::Stored;
  using S = Steps<A>;
  // The biological sum plus the level points, without a fluoride programme, stays below this;
  // a larger one is computed.
  static constexpr int kCreditSums = 128;
  static constexpr int kScoreValues = kTopScore + 1;

  std::array<Stored, 2 * kTopScore + 1> circumstancesBase;
  std::array<Stored, kTopBiologicalSum + 1> creditWithSomeProgramme, weighted;
  std::array<Stored, kCreditSums> creditWithoutProgramme;
  // Without a fluoride programme (fp 3), by NoFluorideIndex.
  std::array<Stored, kScoreValues * kScoreValues * kScoreValues * kScoreValues * kScoreValues>
      noFluorideSurcharge;
  // Without the no-fluoride surcharge: [biological sum][whether it is weighted].
  std::array<std::array<Stored, 2>, kTopBiologicalSum + 1> chanceBase;

  StepTables() {
    for (int n = 0; n <= 2 * kTopScore; ++n)
      circumstancesBase[n] = S::CircumstancesBase(n);
    for (int n = 0; n <= kTopBiologicalSum; ++n) {
      creditWithSomeProgramme[n] = S::CreditWithSomeProgramme(n);
      weighted[n] = S::Weighted(n);
      chanceBase[n] = {S::ChanceBase(n, A::X(A::Exact(0))),
                       S::ChanceBase(A::X(weighted[n]), A::X(A::Exact(0)))};
    }
    for (int n = 0; n < kCreditSums; ++n)
      creditWithoutProgramme[n] = S::CreditWithoutProgramme(n);
    for (int dc = 0; dc <= kTopScore; ++dc)
      for (int df = 0; df <= kTopScore; ++df)
        for (int pa = 0; pa <= kTopScore; ++pa)
          for (int ms = 0; ms <= kTopScore; ++ms)
            for (int ss = 0; ss <= kTopScore; ++ss)
              noFluorideSurcharge[NoFluorideIndex(dc, df, pa, ms, ss)] =
                  S::NoFluorideSurcharge(dc, df, pa, ms, 3, ss);
  }
  static int NoFluorideIndex(int dc, int df, int pa, int ms, int ss) {
    return (((dc * kScoreValues + df) * kScoreValues + pa) * kScoreValues + ms) * kScoreValues + ss;
  }
  Stored CreditWithoutProgramme(int n) const {
    return n < kCreditSums ? creditWithoutProgramme[n] : S::CreditWithoutProgramme(n);
  }
};

template <class A>
const StepTables<A>& TablesOf() {
  static const StepTables<A> tables;
  return tables;
}

// The point tables: each row that holds adds its points, in the order of the rows. Called with
// the scores as whole numbers or in the arithmetic's own type; the points are small whole
// numbers, exact in every type.
struct Points {
  int levelTwo = 0, levelThree = 0, pair = 0, group = 0;
};

template <class T>
Points PointsOf(T dc, T df, T pa, T ms, T fp, T ss, T bc) {
  Points points;
  if (dc == 2)
    points.levelTwo += 5;
  if (df == 2)
    points.levelTwo += 6;
  if (pa == 2)
    points.levelTwo += 5;
  if (ms == 2)
    points.levelTwo += 7;
  if (fp == 2)
    points.levelTwo += 5;
  if (ss > 0)
    points.levelTwo += 3;
  if (bc > 0)
    points.levelTwo += 3;
  if (pa == 1)
    points.levelTwo += 2;

  if (dc == 3)
    points.levelThree += 8;
  if (df == 3)
    points.levelThree += 10;
  if (pa == 3)
    points.levelThree += 8;
  if (ms == 3)
    points.levelThree += 12;
  if (fp == 3)
    points.levelThree += 30;
  if (ss == 2)
    points.levelThree += 3;
  if (bc == 2)
    points.levelThree += 3;

  if (dc + df == 6)
    points.pair += 10;
  if (dc + df == 5)
    points.pair += 5;
  if (pa + ms == 6)
    points.pair += 10;
  if (pa + ms == 5)
    points.pair += 5;
  if (ss + bc == 4)
    points.pair += 5;
  if (ss + bc == 5)
    points.pair += 10;

  if (dc + df + pa > 7)
    points.group += 10;
  if (dc + df + ms > 6)
    points.group += 17;
  if (dc == 0)
    points.group += -10;
  if (dc + df + pa + ms + fp > 9)
    points.group += 14;
  return points;
}

// The sum of the five sector values, in the order written, each partial sum in the extended type.
// With whole scores the four raw sector values add up exactly in a double (none has a bit above
// 2^6 or below 2^-41, as their sum in the raw chance shows), and when every partial sum is exact in
// the extended type too, the whole is one sum of two doubles, the chance value and the rest, which
// is rounded from the double result (SixByteReal::RoundOfDouble). Every partial sum is a multiple
// of the lowest bit of the terms and at most the magnitudes added, so it is exact when that bound
// stays below 2^64 times that bit.
template <class A, bool kWhole>
typename A::Stored SectorTotalOf(const BasicSectorQuantities<typename A::Stored>& q) {
  if constexpr (kWhole && A::kShortcuts) {
    constexpr int kLowestRestBit = -41;
    const double chance = A::Out(q.ChanceValue);
    const double rest = A::Out(q.DietValue) + A::Out(q.BacteriaValue) +
                        A::Out(q.SusceptibilityValue) + A::Out(q.CircumstancesValue);
    const auto bits = std::bit_cast<std::uint64_t>(chance);
    const int exponent = static_cast<int>(bits >> 52 & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // The chance value's lowest bit, when it is a normal double (or zero, which adds none).
    const bool normal = exponent != 0 && exponent != 0x7ff;
    int lowest = kLowestRestBit;
    if (normal)
      lowest =
          std::min(lowest, exponent - 1075 + std::countr_zero(fraction | std::uint64_t{1} << 52));
    const double bound = std::fabs(chance) + rest;
    const int boundExponent = static_cast<int>(std::bit_cast<std::uint64_t>(bound) >> 52 & 0x7ff);
    // bound < 2^(boundExponent - 1022); one place more for the rounding of the bound itself.
    if ((normal || chance == 0) && boundExponent != 0x7ff &&
        boundExponent - 1022 + 1 <= lowest + 64)
      return A::Sum(chance, rest);
  }
  const auto X = [](typename A::Stored v) { return A::X(v); };
  return A::Store(X(q.ChanceValue) + X(q.DietValue) + X(q.BacteriaValue) +
                  X(q.SusceptibilityValue) + X(q.CircumstancesValue));
}

// The computation from scores given as Score: the stored type, or int for whole-number scores,
// which take these exact shortcuts:
// - a sum of whole numbers this small is exact in every type and already a stored value, which
//   rounding returns unchanged;
// - a step of one whole operand is its table entry, computed by the same expression.
// - a step of one operation whose operands are exact doubles (the percentages, the net risk
//   value, and with whole scores the sums shown exact below) is rounded from the double result
//   (SixByteReal::RoundOfDouble), the long double only deciding on a half-way point.
// Any scores, in the six-byte arithmetic, also skip two roundings: subtracting an exact +0, or
// adding +0 terms to a lone stored term, leaves that term (a -0 term turns +0).
template <class A, class Score>
SectorResult ComputeFrom(const std::array<Score, kFactorCount>& s, typename A::Stored adjustmentSum,
                         BasicSectorQuantities<typename A::Stored>& q) {
  using Ext = typename A::Ext;
  using Stored = typename A::Stored;
  using S = Steps<A>;
  constexpr bool kWhole = std::is_same_v<Score, int>;
  using Value = std::conditional_t<kWhole, int, Ext>;
  const auto X = [](Stored v) { return A::X(v); };
  const auto Store = [](Ext v) { return A::Store(v); };
  const auto StoreSum = [](Value sum) {
    if constexpr (kWhole)
      return A::Exact(sum);
    else
      return A::Store(sum);
  };
  const auto C = S::C;
  const auto score = [&s](ModelPosition p) -> Value {
    if constexpr (kWhole)
      return s[p - 1];
    else
      return A::X(s[p - 1]);
  };

  const Value ce = score(kCariesExperience);
  const Value rd = score(kRelatedDiseases);
  const Value cj = score(kClinicalJudgement);
  const Value dc = score(kDietContents);
  const Value df = score(kDietFrequency);
  const Value pa = score(kPlaqueAmount);
  const Value ms = score(kMutansStreptococci);
  const Value fp = score(kFluorideProgramme);
  const Value ss = score(kSalivaSecretion);
  const Value bc = score(kBufferCapacity);
  const Stored zero = A::Exact(0);

  // Derived sums.
  if constexpr (kWhole)
    q.CircumstancesBase = TablesOf<A>().circumstancesBase[ce + rd];
  else
    q.CircumstancesBase = S::CircumstancesBase(ce + rd);
  const Value biologicalSum = dc + df + pa + ms + fp + ss + bc;
  q.BiologicalSum = StoreSum(biologicalSum);

  // Point tables, added as integers and stored as they are: rounding them would change nothing.
  const Points points = PointsOf(dc, df, pa, ms, fp, ss, bc);
  q.LevelTwoPoints = A::Exact(points.levelTwo);
  q.LevelThreePoints = A::Exact(points.levelThree);
  q.PairPoints = A::Exact(points.pair);
  q.GroupPoints = A::Exact(points.group);
  const int pairAndGroup = points.pair + points.group;
  const int combinedPoints = pairAndGroup < 8 ? 1 : pairAndGroup;
  q.CombinedPoints = A::Exact(combinedPoints);

  // Fluoride credit.
  const bool credited = fp == 0 || fp == 1;
  if (fp == 0) {
    if constexpr (kWhole)
      q.FluorideCredit =
          TablesOf<A>().CreditWithoutProgramme(biologicalSum + points.levelTwo + points.levelThree);
    else
      q.FluorideCredit = S::CreditWithoutProgramme(X(q.BiologicalSum) +
                                                   (X(q.LevelTwoPoints) + X(q.LevelThreePoints)));
  } else if (fp == 1) {
    if constexpr (kWhole)
      q.FluorideCredit = TablesOf<A>().creditWithSomeProgramme[biologicalSum];
    else
      q.FluorideCredit = S::CreditWithSomeProgramme(X(q.BiologicalSum));
  } else {
    q.FluorideCredit = zero;
  }

  // Weighted sum and surcharges.
  q.DietBacteriaScore = StoreSum(dc + df + pa + ms);
  const bool weighs = X(q.DietBacteriaScore) < 7;
  if (!weighs) {
    q.WeightedBiologicalSum = q.BiologicalSum;  // times 1, already stored
  } else {
    if constexpr (kWhole)
      q.WeightedBiologicalSum = TablesOf<A>().weighted[biologicalSum];
    else
      q.WeightedBiologicalSum = S::Weighted(X(q.BiologicalSum));
  }
  q.DryMouthSurcharge = ss == 3 ? q.WeightedBiologicalSum : zero;
  if (fp != 3)
    q.NoFluorideSurcharge = zero;
  else if constexpr (kWhole)
    q.NoFluorideSurcharge =
        TablesOf<A>().noFluorideSurcharge[StepTables<A>::NoFluorideIndex(dc, df, pa, ms, ss)];
  else
    q.NoFluorideSurcharge = S::NoFluorideSurcharge(dc, df, pa, ms, fp, ss);

  // Raw sector values, each with a fixed value in place of 0.
  q.DietValue = StoreSum(dc + df);
  if (X(q.DietValue) == 0)
    q.DietValue = A::ThreeTenths();
  q.BacteriaValue = StoreSum(pa + ms);
  if (X(q.BacteriaValue) == 0)
    q.BacteriaValue = Store(C(0.5L));
  if constexpr (kWhole) {
    // The surcharges are +0 or at least 1, and with the whole scores their sum is below 64: no
    // bit above 2^5 or below 2^-39, so the sum is exact in either type.
    static_assert(kTopScore <= 3, "the bound of the surcharges is for scores up to 3");
    const bool surcharged = ss == 3 || fp == 3;
    q.SusceptibilityValue = surcharged ? A::Sum(fp + ss + bc + A::Out(q.DryMouthSurcharge),
                                                A::Out(q.NoFluorideSurcharge))
                                       : StoreSum(fp + ss + bc);  // plus +0 twice
  } else {
    q.SusceptibilityValue = Store(fp + ss + bc + X(q.DryMouthSurcharge) + X(q.NoFluorideSurcharge));
  }
  if (X(q.SusceptibilityValue) == 0)
    q.SusceptibilityValue = A::Exact(1);
  q.CircumstancesValue = q.CircumstancesBase;
  if (X(q.CircumstancesValue) == 0)
    q.CircumstancesValue = Store(C(0.5L));

  // Raw chance.
  if constexpr (kWhole) {
    // The diet and bacteria values are whole, 0.3 or 0.5 and the susceptibility value at least 1
    // and below 64: their sum has no bit above 2^6 or below 2^-41, exact in either type.
    static_assert(kTopScore <= 3, "the bound of the susceptibility value is for scores up to 3");
    const double exactPart =
        A::Out(q.DietValue) + A::Out(q.BacteriaValue) + A::Out(q.SusceptibilityValue);
    q.RiskValueSum = A::Sum(exactPart, A::Out(q.CircumstancesValue));
  } else {
    q.RiskValueSum = Store(X(q.DietValue) + X(q.BacteriaValue) + X(q.SusceptibilityValue) +
                           X(q.CircumstancesValue));
  }
  if constexpr (A::kShortcuts) {
    q.NetRiskValue = credited ? A::Difference(A::Out(q.RiskValueSum), A::Out(q.FluorideCredit))
                              : q.RiskValueSum;  // less +0
  } else {
    q.NetRiskValue = Store(X(q.RiskValueSum) - X(q.FluorideCredit));
  }
  if constexpr (kWhole) {
    // With the surcharge the sum is exact in either type, as the susceptibility value's.
    if (fp != 3)
      q.ChanceBase = TablesOf<A>().chanceBase[biologicalSum][weighs];
    else
      q.ChanceBase = A::Sum(40 + A::Out(q.WeightedBiologicalSum), A::Out(q.NoFluorideSurcharge));
  } else {
    q.ChanceBase = S::ChanceBase(X(q.WeightedBiologicalSum), X(q.NoFluorideSurcharge));
  }
  q.RiskPoints = A::Exact(points.levelTwo + points.levelThree + combinedPoints);
  const Ext quotient = X(adjustmentSum) / X(q.RiskPoints);  // formed before the product
  q.RawChance = Store((X(q.ChanceBase) - X(q.NetRiskValue)) * quotient);

  // Clinical judgement: four products, each stored before the sum.
  const Ext raw = X(q.RawChance);
  const Stored judgedZero = cj == 0 ? Store(raw * C(2.37L)) : zero;
  const Stored judgedOne = cj == 1 ? q.RawChance : zero;  // times 1, already stored
  const Stored judgedTwo = cj == 2 ? Store(raw * C(0.29L)) : zero;
  Stored cariesFree = zero;
  if (ce == 0) {
    if constexpr (A::kShortcuts)
      cariesFree = A::Product(A::Out(q.RawChance), 1.75);  // 1.75 is a double: one operation
    else
      cariesFree = Store(raw * C(1.75L));
  }
  if constexpr (A::kShortcuts) {
    // At most one judged term is not +0, and adding +0 to it leaves it (a -0 turns +0).
    const Stored judged = cj == 0 ? judgedZero : cj == 1 ? judgedOne : judgedTwo;
    const Stored judgedSum = X(judged) == 0 ? zero : judged;
    q.JudgedChance = ce != 0 ? judgedSum : A::Sum(A::Out(judgedSum), A::Out(cariesFree));
  } else {
    q.JudgedChance = Store(X(judgedZero) + X(judgedOne) + X(judgedTwo) + X(cariesFree));
  }
  q.ChanceValue = cj == 3 ? A::OneTenth() : q.JudgedChance;

  // Percentages: the product with 100 first, then the quotient.
  q.SectorTotal = SectorTotalOf<A, kWhole>(q);
  const auto percent = [&q](Stored v) {
    if constexpr (A::kShortcuts)
      return A::Out(A::Percent(v, q.SectorTotal));
    else
      return A::Out(A::Store(A::X(v) * 100 / A::X(q.SectorTotal)));
  };
  SectorResult result;
  result.Chance = percent(q.ChanceValue);
  result.Diet = percent(q.DietValue);
  result.Bacteria = percent(q.BacteriaValue);
  result.Susceptibility = percent(q.SusceptibilityValue);
  result.Circumstances = percent(q.CircumstancesValue);
  return result;
}

// Whole-number scores (every score set of the program) take the shortcuts where they pay; any
// other score set takes each step as written.
template <class A>
SectorResult Compute(const BasicNormalisedScores<typename A::Stored>& s,
                     typename A::Stored adjustmentSum,
                     BasicSectorQuantities<typename A::Stored>& q) {
  if constexpr (A::kShortcuts) {
    if (const auto whole = WholeScores<A>(s))
      return ComputeFrom<A>(*whole, adjustmentSum, q);
  }
  return ComputeFrom<A>(s, adjustmentSum, q);
}

}  // namespace

SectorResult ComputeSectors(const NormalisedScores& scores, SixByteReal adjustmentSum,
                            SectorQuantities& quantities) {
  return Compute<SixByteArithmetic>(scores, adjustmentSum, quantities);
}

SectorResult ComputeSectors(const std::array<int, kFactorCount>& wholeScores,
                            SixByteReal adjustmentSum, SectorQuantities& quantities) {
  // The tables hold the steps of scores 0..kTopScore; any other score set is computed as its
  // six-byte values would be.
  bool inTables = true;
  for (const int score : wholeScores)
    inTables &= static_cast<unsigned>(score) <= static_cast<unsigned>(kTopScore);
  if (!inTables) {
    NormalisedScores scores{};
    for (std::size_t p = 0; p < scores.size(); ++p)
      scores[p] = SixByteReal::Exact(wholeScores[p]);
    return ComputeSectors(scores, adjustmentSum, quantities);
  }
  return ComputeFrom<SixByteArithmetic>(wholeScores, adjustmentSum, quantities);
}

SectorResult ComputeSectorsStepByStep(const NormalisedScores& scores, SixByteReal adjustmentSum,
                                      SectorQuantities& quantities) {
  return Compute<SixByteStepByStep>(scores, adjustmentSum, quantities);
}

SectorResult ComputeSectorsInDouble(const BasicNormalisedScores<double>& scores,
                                    double adjustmentSum,
                                    BasicSectorQuantities<double>& quantities) {
  return Compute<DoubleArithmetic>(scores, adjustmentSum, quantities);
}

}  // namespace RiskModel
