#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Factors.h"
#include "model/ComputeSectors.h"

// The factor store's inputs as the computation takes them: the score texts read as numbers with
// the defaults filled in, and the two adjustment choices as one sum. The store and the simulation
// of preventive measures both go through these, so a copy of the scores computes exactly as the
// store does.
namespace RiskModel {

// The ten score texts by entry number (element [NumberOf(factor) - 1]): a digit or kBlankScore.
using ScoreTexts = std::array<std::string, kFactorCount>;

// The ten scores as numbers by entry number: each text read as a whole number (ReadWholeNumber),
// nothing for the blank and for any other text that is not one.
using ScoreNumbers = std::array<std::optional<int>, kFactorCount>;

// The ten texts read as numbers.
ScoreNumbers NumbersOf(const ScoreTexts& texts);

struct NormalisedInput {
  NormalisedScores scores{};  // by model position, every factor not given at its default
  std::uint8_t missing = 0;   // the count of factors not given
};

// The normalised scores as whole numbers, by model position as NormalisedScores: every score a
// factor is given and every default is one, within the factor's 0..maximum.
using WholeNormalisedScores = std::array<int, kFactorCount>;
struct WholeNormalisedInput {
  WholeNormalisedScores scores{};
  std::uint8_t missing = 0;
};
// The texts read as numbers (NumbersOf) normalised as NormaliseScores does, as whole numbers.
WholeNormalisedInput NormaliseWholeScores(const ScoreNumbers& numbers);

// Reads the ten texts: a blank, any text that is not a number and a number outside the factor's
// 0..maximum count as not given, and every value equal to kScoreNotGiven takes the factor's
// default.
NormalisedInput NormaliseScores(const ScoreTexts& texts);
// The same from the texts read as numbers (NumbersOf), for a caller that has read them already.
NormalisedInput NormaliseScores(const ScoreNumbers& numbers);

// True for the choices 1..3, the only ones with adjustment values.
constexpr bool ChoiceDefined(std::uint8_t choice) {
  return choice >= 1 && choice <= 3;
}

// The country/area value plus the group value; a choice outside 1..3 contributes 0.
SixByteReal AdjustmentSumOf(std::uint8_t country, std::uint8_t group);

// Whether the model computes a result: at most three factors not given and both choices defined.
constexpr bool Computes(std::uint8_t missing, std::uint8_t country, std::uint8_t group) {
  return missing < 4 && ChoiceDefined(country) && ChoiceDefined(group);
}

}  // namespace RiskModel
