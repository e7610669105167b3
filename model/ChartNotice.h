#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What the main window shows in place of the diagram when the model computes nothing.
namespace RiskModel {

// Why the diagram is not shown, the scores first: too few of them given, or, with enough scores,
// a selector holding no choice the model has adjustment values for (an edited text or the blank
// fourth item).
enum class ChartNotice { None, Scores, Country, Group, CountryAndGroup };

ChartNotice NoticeFor(std::uint8_t missingCount, std::uint8_t country, std::uint8_t group);

inline constexpr std::size_t kNoticeLineCount = 5;

// The notice's lines (UTF-8) from top to bottom; all empty for ChartNotice::None.
std::array<std::string_view, kNoticeLineCount> NoticeLines(ChartNotice notice);

}  // namespace RiskModel
