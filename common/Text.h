#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The blanks around a spreadsheet cell's value: spaces and tabs.
inline constexpr std::string_view kCellBlanks = " \t";
// The blanks around a line's or a header name's text: spaces, tabs and line ends.
inline constexpr std::string_view kLineBlanks = " \t\r\n";

// The characters of UTF-8 text: every byte but a continuation byte starts one.
constexpr std::size_t Utf8CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}

// The text with its ASCII capitals made small, every other byte as it is.
inline std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

// The text without the characters of blanks at both ends. Each character is compared with the few
// blanks in place, which costs less than a search of the blanks for each.
constexpr std::string_view TrimmedOf(std::string_view text, std::string_view blanks) {
  const auto blank = [blanks](char c) {
    for (const char b : blanks)
      if (c == b)
        return true;
    return false;
  };
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && blank(text[first]))
    ++first;
  while (end > first && blank(text[end - 1]))
    --end;
  return text.substr(first, end - first);
}
