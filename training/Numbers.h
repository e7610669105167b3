#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace training {

// A decimal number written the Brazilian way ("1,4") or with a point, without sign or exponent;
// nothing for any other text.
std::optional<double> ReadDecimal(std::string_view text);

// A whole number 0..999 of digits only; nothing for any other text.
std::optional<int> ReadSmallWhole(std::string_view text);

// The choice 1..3 of País/Área or Grupo whose caption, without its blanks, is the text; nothing for
// any other text.
std::optional<std::uint8_t> ChoiceCaptioned(std::string_view text);

// The text without the blanks at both ends.
std::string_view Trimmed(std::string_view text);

}  // namespace training
