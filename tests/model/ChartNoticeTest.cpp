// The notice shown instead of the diagram: too few scores first, then the selector without a
// valid choice.
#include <gtest/gtest.h>

#include "model/ChartNotice.h"
#include "model/RiskModel.h"

namespace {

using RiskModel::ChartNotice;
using RiskModel::NoticeFor;
using RiskModel::NoticeLines;

TEST(ChartNoticeTest, SaysWhatIsMissing) {
  constexpr std::uint8_t kBlank = 0;   // the boxes' empty fourth item
  constexpr std::uint8_t kTyped = 99;  // what an edited text reads as
  const struct {
    std::uint8_t missing, country, group;
    ChartNotice notice;
  } cases[] = {
      {0, 1, 1, ChartNotice::None},
      {3, 3, 2, ChartNotice::None},
      {4, 1, 1, ChartNotice::Scores},
      {10, 1, 1, ChartNotice::Scores},
      {4, kBlank, kBlank, ChartNotice::Scores},  // the scores are asked for first
      {0, kBlank, 1, ChartNotice::Country},
      {3, kTyped, 2, ChartNotice::Country},
      {0, 1, kBlank, ChartNotice::Group},
      {0, 3, kTyped, ChartNotice::Group},
      {0, kBlank, kTyped, ChartNotice::CountryAndGroup},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NoticeFor(c.missing, c.country, c.group), c.notice)
        << int(c.missing) << ' ' << int(c.country) << ' ' << int(c.group);
}

TEST(ChartNoticeTest, EachNoticeNamesTheMissingPart) {
  const auto joined = [](ChartNotice notice) {
    std::string text;
    for (const std::string_view line : NoticeLines(notice))
      text.append(line).append(" ");
    return text;
  };
  EXPECT_EQ(joined(ChartNotice::Scores),
            "Um Odontorisco aparecerá AQUI quando pelo menos 7 valores forem atribuídos às "
            "lacunas à direita ");
  const struct {
    ChartNotice notice;
    bool country, group;
  } cases[] = {{ChartNotice::Country, true, false},
               {ChartNotice::Group, false, true},
               {ChartNotice::CountryAndGroup, true, true}};
  for (const auto& c : cases) {
    const std::string text = joined(c.notice);
    EXPECT_EQ(text.find("\"País/Área\"") != std::string::npos, c.country) << text;
    EXPECT_EQ(text.find("\"Grupo\"") != std::string::npos, c.group) << text;
    EXPECT_EQ(text.find("valores"), std::string::npos) << text;
  }
  for (const std::string_view line : NoticeLines(ChartNotice::None))
    EXPECT_TRUE(line.empty());
}

}  // namespace
