// The composed advice text: the bank of the chance bracket, the paragraphs with their separators,
// and the target replaced, not extended.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "AdviceTestSupport.h"
#include "advice/AdviceBanks.h"
#include "advice/ComposeAdvice.h"
#include "model/RiskModel.h"

namespace {

using advice_test::kAllBrackets;
using advice_test::ScoresOf;
using advice_test::TextOf;
using S = RiskFactor;

std::vector<std::string> Composed(const AdviceScores& scores, double chance) {
  std::vector<std::string> target;
  ComposeAdvice(scores, chance, target);
  return target;
}

TEST(ComposeAdviceTest, FavourableScoresInBank80100GiveOpeningBridgeAndClosingOnly) {
  const AdviceScores scores = ScoresOf(0, {{S::DietContents, 1},
                                           {S::DietFrequency, 1},
                                           {S::PlaqueAmount, 1},
                                           {S::MutansStreptococci, 1},
                                           {S::ClinicalJudgement, 1}});
  const AdviceBank& bank = BankFor(ChanceBracket::k80100);
  const std::vector<std::string> text = Composed(scores, 92.0);
  EXPECT_EQ(text, TextOf(bank, {"1.4", "2.1", "9.1"}));

  // Spelled out: paragraph, one separator line " ", paragraph, separator, closing to its end.
  std::vector<std::string> expected = bank.Paragraph("1.4");
  expected.push_back(" ");
  for (const std::string& line : bank.Paragraph("2.1"))
    expected.push_back(line);
  expected.push_back(" ");
  for (const std::string& line : bank.Paragraph("9.1"))
    expected.push_back(line);
  EXPECT_EQ(text, expected);
}

TEST(ComposeAdviceTest, ScoresOneEverywhereInBank6080) {
  const std::vector<std::string> text = Composed(ScoresOf(1), 70.0);
  const AdviceBank& bank = BankFor(ChanceBracket::k6080);
  EXPECT_EQ(text, TextOf(bank, {"1.4", "2.1", "6.2", "7.1", "9.1"}));

  // The named method of the bank appends the same lines, after whatever the list held.
  std::vector<std::string> appended = {"kept"};
  Advice6080(ScoresOf(1), appended);
  ASSERT_FALSE(appended.empty());
  EXPECT_EQ(appended.front(), "kept");
  EXPECT_EQ(std::vector<std::string>(appended.begin() + 1, appended.end()), text);
}

TEST(ComposeAdviceTest, TheLastLineIsTheClosingsAndItsEmptyLinesAreKept) {
  for (const ChanceBracket bracket : kAllBrackets) {
    SCOPED_TRACE(std::string(BracketName(bracket)));
    const AdviceBank& bank = BankFor(bracket);
    const std::vector<std::string>& closing = bank.Paragraph("9.1");
    // A text with every topic present, and one with none.
    for (const AdviceScores& scores :
         {ScoresOf(3, {{S::BufferCapacity, 2}}), ScoresOf(0, {{S::ClinicalJudgement, 1}})}) {
      std::vector<std::string> text;
      bank.AppendAdvice(scores, text);
      ASSERT_GE(text.size(), closing.size());
      EXPECT_NE(text.back(), " ");
      EXPECT_TRUE(std::equal(closing.begin(), closing.end(), text.end() - closing.size()));
      const auto separators = std::count(text.begin(), text.end(), std::string(" "));
      EXPECT_EQ(static_cast<std::size_t>(separators), bank.SelectedKeys(scores).size() - 1);
      const auto empties = std::count(text.begin(), text.end(), std::string());
      EXPECT_EQ(empties, std::count(closing.begin(), closing.end(), std::string()));
    }
  }
}

TEST(ComposeAdviceTest, TheChanceChoosesTheBankAtTheRoundedBoundaries) {
  const AdviceScores scores = ScoresOf(1, {{S::SalivaSecretion, 2}, {S::FluorideProgramme, 2}});
  const struct {
    double chance;
    ChanceBracket bank;
  } cases[] = {
      {20.4, ChanceBracket::k0020},  {20.5, ChanceBracket::k0020}, {20.6, ChanceBracket::k2040},
      {40.5, ChanceBracket::k2040},  {41.5, ChanceBracket::k4060}, {80.5, ChanceBracket::k6080},
      {80.6, ChanceBracket::k80100},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> text = Composed(scores, c.chance);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), BankFor(c.bank).Line("1.4", 0)) << c.chance;
    std::vector<std::string> direct;
    BankFor(c.bank).AppendAdvice(scores, direct);
    EXPECT_EQ(text, direct) << c.chance;
  }
}

TEST(ComposeAdviceTest, ComposingReplacesTheTargetSoTwiceGivesTheSameText) {
  const AdviceScores scores = ScoresOf(2, {{S::ClinicalJudgement, 3}});
  std::vector<std::string> target = {"texto anterior", " ", "mais uma linha"};
  ComposeAdvice(scores, 30.0, target);
  const std::vector<std::string> first = target;
  EXPECT_EQ(first, Composed(scores, 30.0));
  ComposeAdvice(scores, 30.0, target);
  EXPECT_EQ(target, first);
  // A composition for other scores and another bracket leaves nothing of the previous one.
  ComposeAdvice(ScoresOf(0), 95.0, target);
  EXPECT_EQ(target, Composed(ScoresOf(0), 95.0));
}

TEST(ComposeAdviceTest, CariesExperienceAndRelatedDiseasesNeverChangeTheText) {
  for (const ChanceBracket bracket : kAllBrackets) {
    for (const AdviceScores& base :
         {ScoresOf(1), ScoresOf(3), ScoresOf(AdviceScores::kNotGiven), ScoresOf(2)}) {
      std::vector<std::string> reference;
      BankFor(bracket).AppendAdvice(base, reference);
      for (const std::int16_t experience : std::initializer_list<std::int16_t>{0, 1, 2, 3, 9}) {
        for (const std::int16_t diseases : std::initializer_list<std::int16_t>{0, 1, 2, 9}) {
          AdviceScores scores = base;
          scores.Set(S::CariesExperience, experience);
          scores.Set(S::RelatedDiseases, diseases);
          std::vector<std::string> text;
          BankFor(bracket).AppendAdvice(scores, text);
          EXPECT_EQ(text, reference)
              << BracketName(bracket) << " experience " << experience << " diseases " << diseases;
        }
      }
    }
  }
}

// The form with a factor store reads the chance percentage that store computed last.
TEST(ComposeAdviceTest, ReadsTheChanceFromTheModel) {
  RiskModel::FactorStore model;
  const auto enter = [&model](const std::string& pattern) {
    model.Reset();
    model.SetCountryChoice(RiskModel::kStandardSample);
    model.SetGroupChoice(RiskModel::kStandardSample);
    std::array<std::string, 10> texts;
    for (std::uint8_t factor = 1; factor <= 10; ++factor) {
      texts[factor - 1] = std::string(1, pattern[factor - 1]);
      model.SetScore(factor, texts[factor - 1]);
    }
    return AdviceScoresFromTexts(texts);
  };

  std::vector<std::string> target;
  ComposeAdvice(enter("1111111111"), model, target);  // chance about 86.5
  EXPECT_EQ(target, TextOf(BankFor(ChanceBracket::k80100), {"1.4", "2.1", "6.2", "7.1", "9.1"}));

  ComposeAdvice(enter("2222222221"), model, target);  // chance about 27.6
  EXPECT_EQ(target, TextOf(BankFor(ChanceBracket::k2040),
                           {"1.4", "2.1", "3.1", "4.1", "5.2", "6.1", "7.1", "9.1"}));
}

}  // namespace
