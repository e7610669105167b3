#include "training/Numbers.h"

#include <cstddef>

#include "common/Text.h"
#include "model/RiskModel.h"

namespace training {

std::string_view Trimmed(std::string_view text) {
  return TrimmedOf(text, kLineBlanks);
}

std::optional<double> ReadDecimal(std::string_view text) {
  double whole = 0;
  double fraction = 0;
  double scale = 1;
  bool separator = false;
  int digits = 0;
  for (const char c : text) {
    if (c == ',' || c == '.') {
      if (separator || digits == 0)
        return std::nullopt;
      separator = true;
    } else if (c >= '0' && c <= '9') {
      if (++digits > 9)
        return std::nullopt;
      if (separator) {
        scale /= 10;
        fraction += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || text.back() == ',' || text.back() == '.')
    return std::nullopt;
  return whole + fraction;
}

std::optional<int> ReadSmallWhole(std::string_view text) {
  if (text.empty() || text.size() > 3)
    return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<std::uint8_t> ChoiceCaptioned(std::string_view text) {
  for (std::uint8_t choice = 1; choice <= 3; ++choice)
    if (Trimmed(RiskModel::ChoiceCaption(choice)) == text)
      return choice;
  return std::nullopt;
}

}  // namespace training
