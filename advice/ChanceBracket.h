#pragma once

#include <string_view>

// The five brackets of the chance to avoid new cavities (the green sector), each served by one
// advice bank. A bracket is chosen from the chance rounded to the nearest integer, halves to even;
// each boundary value 20, 40, 60 and 80 belongs to the lower bracket.
enum class ChanceBracket {
  k0020,
  k2040,
  k4060,
  k6080,
  k80100,
};

// The bracket of an already rounded chance: up to 20 (negative values included), 21-40, 41-60,
// 61-80, from 81 up.
ChanceBracket BracketOfRounded(long long roundedChance);

// The bracket of an unrounded chance percentage. Values beyond the integer range are classified
// by their sign; a value that is not a number gets the most cautious bracket, 0-20.
ChanceBracket BracketOf(double chancePercent);

// "0-20", "20-40", "40-60", "60-80" or "80-100".
std::string_view BracketName(ChanceBracket bracket);
