#pragma once

#include <optional>
#include <string>
#include <string_view>

// Score field texts: a digit within the factor's scale, or the blank kBlankScore.
namespace RiskModel {

// Reads a score field's text as a whole decimal number: an optional sign followed by digits,
// nothing else. Returns nothing for any other text (the blank included). Score entry, the
// spin steps and the factor store all read score texts through this one function.
std::optional<int> ReadWholeNumber(std::string_view text);

// What score entry makes of a field's text against the factor's scale 0..maximum.
enum class ScoreCheck { Acceptable, NotANumber, OutOfRange };
// The blank and the whole numbers 0..maximum are acceptable.
ScoreCheck CheckScoreText(std::string_view text, int maximum);

// The text after one step up: the blank becomes "0", a number below the maximum the next one, the
// maximum stays, and a text that is not a number becomes the blank.
std::string SteppedUp(std::string_view text, int maximum);
// The text after one step down: a number above 0 becomes the one below, anything else the blank.
std::string SteppedDown(std::string_view text);

}  // namespace RiskModel
