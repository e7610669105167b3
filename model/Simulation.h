#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/Factors.h"
#include "model/ComputeSectors.h"
#include "model/Normalisation.h"

// What preventive measures would do to the chance of avoiding new cavities: the model's
// computation run on copies of a patient's scores, never on the factor store.
namespace RiskModel {

// A patient's inputs to the model: the ten score texts and the two adjustment choices.
struct Scenario {
  ScoreTexts scores;
  std::uint8_t country = 0;
  std::uint8_t group = 0;
};

// The five percentages for the scenario, normalised and computed as the store does it; nothing
// where the store computes nothing (more than three factors not given, a choice outside 1..3).
std::optional<SectorResult> ResultFor(const Scenario& scenario);
// The same for the scores already read as numbers (NumbersOf) and the choices.
std::optional<SectorResult> ResultFor(const ScoreNumbers& scores, std::uint8_t country,
                                      std::uint8_t group);
// The same, the computation's quantities left in `quantities`: storage that a caller computing
// many results keeps from one to the next, rather than have a new one cleared for each.
std::optional<SectorResult> ResultFor(const ScoreNumbers& scores, std::uint8_t country,
                                      std::uint8_t group, SectorQuantities& quantities);

// The scenario with one factor's score set to 0..maximum, everything else as it is.
Scenario WithScore(Scenario scenario, RiskFactor factor, int score);

// The percentage points the green sector gains if only this factor went to 0, everything else as
// in `now`: the difference of the two unrounded chances. Nothing when `now` computes nothing, and
// nothing for a factor not given: its gain would be the model's default score going to 0, which
// says nothing about the patient.
std::optional<double> GainAtZero(const Scenario& now, RiskFactor factor);

// A factor that preventive measures can change, with its gain at zero.
struct Lever {
  RiskFactor factor;
  std::optional<double> gain;  // nothing for a factor not given
  // 1 + the number of levers whose gain shows larger, for the gains that show as at least one
  // percentage point, when that makes 1, 2 or 3; else 0. Gains that show alike (rounded half to
  // even) share their rank, so more than three levers may be ranked.
  int rank = 0;
};

// The levers of the factors changeable by prevention, in factor order; empty when `now` computes
// nothing.
std::vector<Lever> PreventionLevers(const Scenario& now);

// The lowest rank that is still marked.
inline constexpr int kRankedLevers = 3;

// The scores a factor's target may take: from 0 up to today's score, since a preventive measure
// does not raise a risk factor; the factor's whole scale when it is not given today.
struct TargetRange {
  int lowest = 0;
  int highest = 0;
};
TargetRange TargetRangeOf(const Scenario& now, RiskFactor factor);

// A factor whose target lies below today's score, with the percentage points the green sector
// gains if only that factor went to its target.
struct LoweredFactor {
  RiskFactor factor;
  double gain = 0;
};

// The factors changeable by prevention, given in `now`, whose score in `goal` is lower, largest
// gain first (equal gains in factor order); empty when `now` computes nothing.
std::vector<LoweredFactor> LoweredFactors(const Scenario& now, const Scenario& goal);

}  // namespace RiskModel
