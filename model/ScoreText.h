#pragma once

#include <optional>
#include <string_view>

namespace RiskModel {

// The text of a score field that is not given: a single blank.
inline constexpr std::string_view kBlankScore = " ";

// Reads a score field's text as a whole decimal number: an optional sign followed by digits,
// nothing else. Returns nothing for any other text (the blank included). Score entry, the
// spin steps and the factor store all read score texts through this one function.
std::optional<int> ReadWholeNumber(std::string_view text);

}  // namespace RiskModel
