#include "model/Simulation.h"

#include <algorithm>
#include <string>

#include "common/Rounding.h"
#include "model/ScoreText.h"

namespace RiskModel {

std::optional<SectorResult> ResultFor(const Scenario& scenario) {
  return ResultFor(NumbersOf(scenario.scores), scenario.country, scenario.group);
}

std::optional<SectorResult> ResultFor(const ScoreNumbers& scores, std::uint8_t country,
                                      std::uint8_t group) {
  SectorQuantities quantities;
  return ResultFor(scores, country, group, quantities);
}

std::optional<SectorResult> ResultFor(const ScoreNumbers& scores, std::uint8_t country,
                                      std::uint8_t group, SectorQuantities& quantities) {
  const WholeNormalisedInput input = NormaliseWholeScores(scores);
  if (!Computes(input.missing, country, group))
    return std::nullopt;
  return ComputeSectors(input.scores, AdjustmentSumOf(country, group), quantities);
}

Scenario WithScore(Scenario scenario, RiskFactor factor, int score) {
  scenario.scores[static_cast<std::size_t>(NumberOf(factor) - 1)] = std::to_string(score);
  return scenario;
}

namespace {

std::optional<int> ScoreOf(const Scenario& scenario, RiskFactor factor) {
  return ReadWholeNumber(scenario.scores[static_cast<std::size_t>(NumberOf(factor) - 1)]);
}

// The gain of one factor at the given score against today's chance, for a scenario that
// computes. Giving a factor cannot raise the count not given, so the changed copy computes too;
// were it not to, nothing is gained.
double GainFrom(double todayChance, const Scenario& now, RiskFactor factor, int score) {
  const std::optional<SectorResult> changed = ResultFor(WithScore(now, factor, score));
  return changed ? changed->Chance - todayChance : 0.0;
}

std::optional<double> GainAtZeroFrom(double todayChance, const Scenario& now, RiskFactor factor) {
  if (!ScoreOf(now, factor))
    return std::nullopt;
  return GainFrom(todayChance, now, factor, 0);
}

}  // namespace

std::optional<double> GainAtZero(const Scenario& now, RiskFactor factor) {
  const std::optional<SectorResult> today = ResultFor(now);
  if (!today)
    return std::nullopt;
  return GainAtZeroFrom(today->Chance, now, factor);
}

std::vector<Lever> PreventionLevers(const Scenario& now) {
  std::vector<Lever> levers;
  const std::optional<SectorResult> today = ResultFor(now);
  if (!today)
    return levers;
  for (const FactorFacts& facts : kFactors) {
    if (facts.changeableByPrevention)
      levers.push_back({facts.factor, GainAtZeroFrom(today->Chance, now, facts.factor), 0});
  }
  // Ranked by the gain as shown, so that two rows showing the same figure are treated alike.
  // Only a gain that shows as at least one point is marked: a mark on "+0" would point at a
  // measure that makes no visible difference.
  const auto shown = [](const Lever& lever) { return lever.gain ? RoundHalfEven(*lever.gain) : 0; };
  for (Lever& lever : levers) {
    if (shown(lever) < 1)
      continue;
    const auto larger = std::count_if(levers.begin(), levers.end(), [&](const Lever& other) {
      return shown(other) > shown(lever);
    });
    if (larger < kRankedLevers)
      lever.rank = static_cast<int>(larger) + 1;
  }
  return levers;
}

TargetRange TargetRangeOf(const Scenario& now, RiskFactor factor) {
  const std::optional<int> today = ScoreOf(now, factor);
  return TargetRange{0, today.value_or(FactsOf(factor).maximum)};
}

std::vector<LoweredFactor> LoweredFactors(const Scenario& now, const Scenario& goal) {
  std::vector<LoweredFactor> lowered;
  const std::optional<SectorResult> today = ResultFor(now);
  if (!today)
    return lowered;
  for (const FactorFacts& facts : kFactors) {
    if (!facts.changeableByPrevention)
      continue;
    const std::optional<int> before = ScoreOf(now, facts.factor);
    const std::optional<int> after = ScoreOf(goal, facts.factor);
    if (before && after && *after < *before)
      lowered.push_back({facts.factor, GainFrom(today->Chance, now, facts.factor, *after)});
  }
  std::stable_sort(lowered.begin(), lowered.end(),
                   [](const LoweredFactor& a, const LoweredFactor& b) { return a.gain > b.gain; });
  return lowered;
}

}  // namespace RiskModel
