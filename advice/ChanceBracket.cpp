#include "advice/ChanceBracket.h"

#include <array>
#include <cmath>

#include "common/Rounding.h"

ChanceBracket BracketOfRounded(long long roundedChance) {
  // The brackets' upper bounds passed, counted without a branch: a spreadsheet's chances fall in
  // the brackets in no order.
  const int passed =
      (roundedChance > 20) + (roundedChance > 40) + (roundedChance > 60) + (roundedChance > 80);
  static_assert(static_cast<int>(ChanceBracket::k0020) == 0 &&
                static_cast<int>(ChanceBracket::k80100) == 4);
  return static_cast<ChanceBracket>(passed);
}

ChanceBracket BracketOf(double chancePercent) {
  // Rounding a value far outside the integer range (or not a number) is undefined; such values
  // are classified before rounding.
  if (std::isnan(chancePercent))
    return ChanceBracket::k0020;
  if (chancePercent > 1e9)
    return ChanceBracket::k80100;
  if (chancePercent < -1e9)
    return ChanceBracket::k0020;
  return BracketOfRounded(RoundHalfEven(chancePercent));
}

std::string_view BracketName(ChanceBracket bracket) {
  // By place, as BracketOfRounded counts the brackets.
  static constexpr std::array<std::string_view, 5> kNames = {"0-20", "20-40", "40-60", "60-80",
                                                             "80-100"};
  const auto at = static_cast<std::size_t>(bracket);
  return at < kNames.size() ? kNames[at] : "?";
}
