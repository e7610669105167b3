#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/Factors.h"

// The scores as the advice selection reads them, by factor in the order of the score fields;
// kNotGiven stands for a score that is not given.
struct AdviceScores {
  static constexpr std::int16_t kNotGiven = kScoreNotGiven;

  // Element [NumberOf(f) - 1] holds factor f. Every score starts as not given.
  std::array<std::int16_t, kFactorCount> byFactor = [] {
    std::array<std::int16_t, kFactorCount> scores{};
    scores.fill(kNotGiven);
    return scores;
  }();

  std::int16_t Of(RiskFactor factor) const {
    return byFactor.at(static_cast<std::size_t>(NumberOf(factor) - 1));
  }
  void Set(RiskFactor factor, std::int16_t score) {
    byFactor.at(static_cast<std::size_t>(NumberOf(factor) - 1)) = score;
  }

  friend bool operator==(const AdviceScores&, const AdviceScores&) = default;
};

// Builds the advice scores from the score field texts, in factor order: a blank (or any text that
// is not a whole number) counts as not given, every other text is read as a decimal number.
AdviceScores AdviceScoresFromTexts(const std::array<std::string, kFactorCount>& fieldTexts);
