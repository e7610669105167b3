/*
 * Reads score texts as numbers and builds the entry check and the spin steps on that one reading.
 * The blank is tested first where it must differ from other unreadable text.
 */
#include "model/ScoreText.h"

#include "common/Factors.h"

namespace RiskModel {

std::optional<int> ReadWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The sign is already gone: a lone "-" is empty here, and "-999999999" still passes with nine
  // digits.
  if (text.empty() || text.size() > 9)
    return std::nullopt;  // nine digits cannot overflow int
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    // For "42" the value goes 0, 4, 4 * 10 + 2 = 42.
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

ScoreCheck CheckScoreText(std::string_view text, int maximum) {
  if (text == kBlankScore)
    return ScoreCheck::Acceptable;
  const std::optional<int> number = ReadWholeNumber(text);
  if (!number)
    return ScoreCheck::NotANumber;
  if (*number < 0 || *number > maximum)
    return ScoreCheck::OutOfRange;
  return ScoreCheck::Acceptable;
}

std::string SteppedUp(std::string_view text, int maximum) {
  if (text == kBlankScore)
    return "0";
  const std::optional<int> number = ReadWholeNumber(text);
  if (!number)
    return std::string(kBlankScore);
  if (*number < maximum)
    return std::to_string(*number + 1);
  return std::string(text);
}

std::string SteppedDown(std::string_view text) {
  // Repeated steps from "1" give "0", then the blank, which stays blank.
  const std::optional<int> number = ReadWholeNumber(text);
  if (number && *number > 0)
    return std::to_string(*number - 1);
  return std::string(kBlankScore);
}

}  // namespace RiskModel
