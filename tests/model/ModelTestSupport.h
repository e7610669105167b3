#pragma once

#include <cstdint>
#include <string>

#include "model/RiskModel.h"

namespace model_test {

// Puts the store in its start-up state with the given choices and enters the ten scores in
// entry order; '_' in the pattern leaves a factor blank. Returns the last count not given.
inline std::uint8_t EnterScores(const std::string& pattern, std::uint8_t country,
                                std::uint8_t group) {
  RiskModel::Reset();
  RiskModel::SetCountryChoice(country);
  RiskModel::SetGroupChoice(group);
  std::uint8_t missing = 0;
  for (std::uint8_t factor = 1; factor <= 10; ++factor) {
    const char c = pattern.at(factor - 1);
    missing = RiskModel::SetScore(factor, c == '_' ? std::string(" ") : std::string(1, c));
  }
  return missing;
}

}  // namespace model_test
