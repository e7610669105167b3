#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "advice/AdviceBanks.h"
#include "advice/AdviceScores.h"
#include "advice/ChanceBracket.h"

namespace advice_test {

inline constexpr std::array<ChanceBracket, 5> kAllBrackets = {
    ChanceBracket::k0020, ChanceBracket::k2040, ChanceBracket::k4060, ChanceBracket::k6080,
    ChanceBracket::k80100};

// Scores with every factor given as `value`, then the overrides (factor, score) applied.
inline AdviceScores ScoresOf(
    std::int16_t value, std::initializer_list<std::pair<RiskFactor, std::int16_t>> overrides = {}) {
  AdviceScores scores;
  scores.byFactor.fill(value);
  for (const auto& [factor, score] : overrides)
    scores.Set(factor, score);
  return scores;
}

// Number of code points of a UTF-8 text, or nothing when it is not well-formed UTF-8.
inline std::optional<std::size_t> CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) {
      length = 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
      length = 4;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size())
      return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
        return std::nullopt;
    }
    i += length;
    ++count;
  }
  return count;
}

// The text the composition rule gives for the keys: each paragraph of the bank followed by a
// separator line, the last one (the closing) without.
inline std::vector<std::string> TextOf(const AdviceBank& bank,
                                       std::initializer_list<const char*> keys) {
  std::vector<std::string> text;
  std::size_t index = 0;
  for (const char* key : keys) {
    const std::vector<std::string>& lines = bank.Paragraph(key);
    text.insert(text.end(), lines.begin(), lines.end());
    if (++index < keys.size())
      text.emplace_back(" ");
  }
  return text;
}

}  // namespace advice_test
