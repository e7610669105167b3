// Codes already printed: every version 1 code of the table in fixtures/assessment_codes_v1.txt,
// written by an earlier build of the program, still reads as the assessment it was printed for,
// and that assessment is still written as the same code.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Factors.h"
#include "model/AssessmentCode.h"

namespace {

using namespace RiskModel;
using namespace std::chrono;

// The factors a version 1 code holds, and the tops of their scales (factors 1 to 10), as
// model/AssessmentCode.md lists them.
constexpr std::string_view kTopsOfVersion1 = "3233333323";

struct PrintedCode {
  int line = 0;
  std::string code;
  std::string scores;  // ten characters, '_' for a score not given
  Assessment assessment;
};

std::optional<year_month_day> ReadDay(const std::string& text) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  char dash1 = 0;
  char dash2 = 0;
  std::istringstream in(text);
  if (text.size() != 10 || !(in >> y >> dash1 >> m >> dash2 >> d) || dash1 != '-' || dash2 != '-')
    return std::nullopt;
  const year_month_day day{year{y}, month{m}, std::chrono::day{d}};
  return day.ok() ? std::optional(day) : std::nullopt;
}

// An assessment as a failure shows it: each score text in quotes, the choices and the day.
std::string Described(const Assessment& a) {
  std::ostringstream out;
  for (const std::string& score : a.scores)
    out << '"' << score << "\" ";
  out << "country " << int{a.country} << " group " << int{a.group} << ' '
      << static_cast<int>(a.date.year()) << '-' << static_cast<unsigned>(a.date.month()) << '-'
      << static_cast<unsigned>(a.date.day());
  return out.str();
}

// The table's rows; a line that is neither a comment, blank nor a well-formed row fails the test.
std::vector<PrintedCode> ReadTable() {
  std::ifstream file(ODONTORISCO_MODEL_FIXTURES "/assessment_codes_v1.txt");
  EXPECT_TRUE(file) << "cannot read " ODONTORISCO_MODEL_FIXTURES "/assessment_codes_v1.txt";
  std::vector<PrintedCode> rows;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    if (text.empty() || text.front() == '#')
      continue;
    PrintedCode row;
    row.line = line;
    int country = 0;
    int group = 0;
    std::string dayText;
    std::string rest;
    std::istringstream in(text);
    in >> row.code >> row.scores >> country >> group >> dayText;
    const std::optional<year_month_day> day = ReadDay(dayText);
    if (!in || (in >> rest) || row.scores.size() != kTopsOfVersion1.size() || !day) {
      ADD_FAILURE() << "line " << line << " is no row: " << text;
      continue;
    }
    for (std::size_t i = 0; i < row.scores.size(); ++i) {
      row.assessment.scores[i] =
          row.scores[i] == '_' ? std::string(kBlankScore) : std::string(1, row.scores[i]);
    }
    row.assessment.country = static_cast<std::uint8_t>(country);
    row.assessment.group = static_cast<std::uint8_t>(group);
    row.assessment.date = *day;
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST(AssessmentCodeFixtureTest, EveryPrintedCodeReadsAndIsWrittenAsBefore) {
  const std::vector<PrintedCode> rows = ReadTable();
  ASSERT_FALSE(rows.empty());
  for (const PrintedCode& row : rows) {
    const DecodeResult back = DecodeAssessment(row.code);
    EXPECT_EQ(back.status, CodeStatus::Valid) << "line " << row.line << ": " << row.code;
    EXPECT_EQ(back.version, 1) << "line " << row.line << ": " << row.code;
    EXPECT_TRUE(back.assessment == row.assessment)
        << "line " << row.line << ": " << row.code << " reads as " << Described(back.assessment);
    EXPECT_EQ(EncodeAssessment(row.assessment), row.code) << "line " << row.line;
  }
}

// The table holds what it is there for: each factor at each state of its version 1 scale, the
// blank included, every pair of choices, both ends of the days and a leap day.
TEST(AssessmentCodeFixtureTest, TableCoversEveryStateChoiceAndTheDaysEnds) {
  std::array<std::set<char>, kTopsOfVersion1.size()> states;
  std::set<std::pair<int, int>> choices;
  std::set<year_month_day> days;
  for (const PrintedCode& row : ReadTable()) {
    for (std::size_t i = 0; i < row.scores.size(); ++i)
      states[i].insert(row.scores[i]);
    choices.insert({row.assessment.country, row.assessment.group});
    days.insert(row.assessment.date);
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    std::set<char> scale = {'_'};
    for (char score = '0'; score <= kTopsOfVersion1[i]; ++score)
      scale.insert(score);
    EXPECT_EQ(states[i], scale) << "factor " << i + 1;
  }
  EXPECT_EQ(choices.size(), 9u);
  EXPECT_TRUE(days.contains(kFirstCodeDay));
  EXPECT_TRUE(days.contains(kLastCodeDay));
  EXPECT_TRUE(days.contains(2000y / February / 29d));
  EXPECT_TRUE(days.contains(2024y / February / 29d));
}

}  // namespace
