#pragma once

#include <cstddef>
#include <string_view>

// The blanks around a spreadsheet cell's value: spaces and tabs.
inline constexpr std::string_view kCellBlanks = " \t";
// The blanks around a line's or a header name's text: spaces, tabs and line ends.
inline constexpr std::string_view kLineBlanks = " \t\r\n";

// The text without the characters of blanks at both ends.
constexpr std::string_view TrimmedOf(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
