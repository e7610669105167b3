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

// The scenario with one factor's score set to 0..maximum, everything else as it is.
Scenario WithScore(Scenario scenario, RiskFactor factor, int score);

// The percentage points the green sector gains if only this factor went to 0, everything else as
// in `now`: the difference of the two unrounded chances. Nothing when `now` computes nothing.
std::optional<double> GainAtZero(const Scenario& now, RiskFactor factor);

// A factor that preventive measures can change, with its gain at zero.
struct Lever {
  RiskFactor factor;
  double gain = 0;
  // 1, 2, 3 for the three largest gains that round to at least one percentage point (ties in
  // factor order), else 0.
  int rank = 0;
};

// The levers of the factors changeable by prevention, in factor order; empty when `now` computes
// nothing.
std::vector<Lever> PreventionLevers(const Scenario& now);

// How many levers are ranked.
inline constexpr int kRankedLevers = 3;

}  // namespace RiskModel
