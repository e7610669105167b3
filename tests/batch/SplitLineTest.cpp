// A line's fields as the reader splits them, piece by piece, against the same split made one
// character at a time: lines of every length around the pieces' edges, with separators, line
// ends and quotes at every place.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "batch/Csv.h"

namespace {

// The fields up to the first line feed, carriage return or quote, one character at a time.
std::vector<std::string> SplitByHand(std::string_view text, char separator) {
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == '\n' || c == '\r' || c == '"')
      break;
    if (c == separator)
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

std::vector<std::string> Split(std::string_view text, char separator,
                               std::vector<std::string_view>& views) {
  const std::size_t count = batch::SplitLine(text, separator, views);
  return {views.begin(), views.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(SplitLine, EveryStopAtEveryPlaceOfLinesAroundThePiecesEdges) {
  std::vector<std::string_view> views;  // reused, as a record's are
  for (const char separator : {';', ','}) {
    for (std::size_t length = 0; length <= 50; ++length) {
      const std::string plain(length, 'a');
      EXPECT_EQ(Split(plain, separator, views), SplitByHand(plain, separator)) << length;
      for (std::size_t at = 0; at < length; ++at) {
        for (const char stop : {separator, '\n', '\r', '"'}) {
          std::string line = plain;
          line[at] = stop;
          EXPECT_EQ(Split(line, separator, views), SplitByHand(line, separator))
              << "length " << length << ", '" << stop << "' at " << at;
        }
      }
      // Separators only, so that a piece ends as many fields as it has bytes.
      const std::string separators(length, separator);
      EXPECT_EQ(Split(separators, separator, views), SplitByHand(separators, separator)) << length;
    }
  }
}

TEST(SplitLine, LinesDrawnAtRandom) {
  std::mt19937 random(36);
  const std::string alphabet = "ab ;,;;\"\r\n0123\xC3\xA7";
  std::vector<std::string_view> views;
  std::size_t differences = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string line(random() % 90, ' ');
    for (char& c : line)
      c = alphabet[random() % alphabet.size()];
    const char separator = i % 2 == 0 ? ';' : ',';
    if (Split(line, separator, views) != SplitByHand(line, separator) && ++differences <= 5)
      ADD_FAILURE() << "line " << i << " split wrongly";
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
