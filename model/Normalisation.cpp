#include "model/Normalisation.h"

#include <optional>

#include "model/ScoreText.h"

namespace RiskModel {
namespace {

// Adjustment values by choice 1..3 (element [choice - 1]). High risk differs between the boxes.
constexpr std::array<int, 3> kCountryValues = {5, 10, 3};
constexpr std::array<int, 3> kGroupValues = {5, 10, 2};

}  // namespace

ScoreNumbers NumbersOf(const ScoreTexts& texts) {
  ScoreNumbers numbers;
  for (std::size_t entry = 0; entry < texts.size(); ++entry)
    numbers[entry] = ReadWholeNumber(texts[entry]);
  return numbers;
}

NormalisedInput NormaliseScores(const ScoreTexts& texts) {
  return NormaliseScores(NumbersOf(texts));
}

NormalisedInput NormaliseScores(const ScoreNumbers& numbers) {
  const WholeNormalisedInput whole = NormaliseWholeScores(numbers);
  NormalisedInput input;
  for (std::size_t p = 0; p < whole.scores.size(); ++p)
    input.scores[p] = SixByteReal::Exact(whole.scores[p]);  // as Round
  input.missing = whole.missing;
  return input;
}

WholeNormalisedInput NormaliseWholeScores(const ScoreNumbers& numbers) {
  WholeNormalisedInput input;
  for (std::size_t entry = 0; entry < kFactors.size(); ++entry) {
    const std::optional<int>& number = numbers[entry];  // read in place, not copied whole
    int value = kScoreNotGiven;
    // A number off the factor's scale, which only code can store, is no score either: the
    // model's weights are made for 0..maximum. Score entry passes only blanks and digits; any
    // other text counts as not given rather than being read as some number.
    if (number &&
        (*number == kScoreNotGiven || (*number >= 0 && *number <= kFactors[entry].maximum)))
      value = *number;
    else
      ++input.missing;
    // The test is on the value: a stored "9" also takes the default, without being counted.
    if (value == kScoreNotGiven)
      value = kFactors[entry].defaultScore;
    input.scores[kFactors[entry].modelPosition - 1] = value;
  }
  return input;
}

SixByteReal AdjustmentSumOf(std::uint8_t country, std::uint8_t group) {
  // A choice outside 1..3 has no adjustment value; while one is present nothing is computed.
  const int countryValue = ChoiceDefined(country) ? kCountryValues[country - 1] : 0;
  const int groupValue = ChoiceDefined(group) ? kGroupValues[group - 1] : 0;
  return SixByteReal::Exact(countryValue + groupValue);  // as Round: a small whole number
}

}  // namespace RiskModel
