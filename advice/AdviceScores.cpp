#include "advice/AdviceScores.h"

#include <limits>
#include <optional>

#include "model/ScoreText.h"

AdviceScores AdviceScoresFromTexts(const std::array<std::string, kFactorCount>& fieldTexts) {
  AdviceScores scores;
  for (const FactorFacts& factor : kFactors) {
    const std::optional<int> value = RiskModel::ReadWholeNumber(
        fieldTexts[static_cast<std::size_t>(NumberOf(factor.factor) - 1)]);
    // The fields only ever hold a blank or a digit; anything else unreadable or out of the 16-bit
    // range is treated as not given rather than failing the command.
    if (value && *value >= std::numeric_limits<std::int16_t>::min() &&
        *value <= std::numeric_limits<std::int16_t>::max()) {
      scores.Set(factor.factor, static_cast<std::int16_t>(*value));
    }
  }
  return scores;
}
