#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "model/ComputeSectors.h"
#include "model/Normalisation.h"
#include "model/Simulation.h"

namespace RiskModel {

// What was assessed at one visit: the ten score texts in factor order (a digit of the factor's
// scale, or kBlankScore for a score not given), the two adjustment choices and the day. A plain
// value: the documents, the simulation and the assessment code are made from it, never from the
// widgets or the factor store.
struct Assessment {
  ScoreTexts scores;
  std::uint8_t country = 0;  // the "País/Área" choice, 1..3 (0: none)
  std::uint8_t group = 0;    // the "Grupo" choice, 1..3 (0: none)
  std::chrono::year_month_day date{};

  // The model's inputs of the assessment, for the computations on copies.
  Scenario Inputs() const { return Scenario{scores, country, group}; }

  friend bool operator==(const Assessment&, const Assessment&) = default;
};

// The five percentages of the assessment, computed as the factor store computes them; nothing
// where the store computes nothing.
inline std::optional<SectorResult> ResultOf(const Assessment& assessment) {
  return ResultFor(assessment.Inputs());
}

}  // namespace RiskModel
