#include "model/Simulation.h"

#include <algorithm>
#include <string>

#include "common/Rounding.h"

namespace RiskModel {

std::optional<SectorResult> ResultFor(const Scenario& scenario) {
  const NormalisedInput input = NormaliseScores(scenario.scores);
  if (!Computes(input.missing, scenario.country, scenario.group))
    return std::nullopt;
  SectorQuantities quantities{};
  return ComputeSectors(input.scores, AdjustmentSumOf(scenario.country, scenario.group),
                        quantities);
}

Scenario WithScore(Scenario scenario, RiskFactor factor, int score) {
  scenario.scores[static_cast<std::size_t>(NumberOf(factor) - 1)] = std::to_string(score);
  return scenario;
}

namespace {

// The gain at zero against today's chance, for a scenario that computes. Giving a factor cannot
// raise the count not given, so the changed copy computes too; were it not to, nothing is gained.
double GainFrom(double todayChance, const Scenario& now, RiskFactor factor) {
  const std::optional<SectorResult> atZero = ResultFor(WithScore(now, factor, 0));
  return atZero ? atZero->Chance - todayChance : 0.0;
}

}  // namespace

std::optional<double> GainAtZero(const Scenario& now, RiskFactor factor) {
  const std::optional<SectorResult> today = ResultFor(now);
  if (!today)
    return std::nullopt;
  return GainFrom(today->Chance, now, factor);
}

std::vector<Lever> PreventionLevers(const Scenario& now) {
  std::vector<Lever> levers;
  const std::optional<SectorResult> today = ResultFor(now);
  if (!today)
    return levers;
  for (const FactorFacts& facts : kFactors) {
    if (facts.changeableByPrevention)
      levers.push_back({facts.factor, GainFrom(today->Chance, now, facts.factor), 0});
  }
  std::vector<Lever*> byGain;
  // Only a gain that shows as at least one point is marked: a mark on "+0" would point at a
  // measure that makes no visible difference.
  for (Lever& lever : levers) {
    if (RoundHalfEven(lever.gain) >= 1)
      byGain.push_back(&lever);
  }
  std::stable_sort(byGain.begin(), byGain.end(),
                   [](const Lever* a, const Lever* b) { return a->gain > b->gain; });
  for (std::size_t i = 0; i < byGain.size() && i < kRankedLevers; ++i)
    byGain[i]->rank = static_cast<int>(i) + 1;
  return levers;
}

}  // namespace RiskModel
