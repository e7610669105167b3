// Which paragraphs each bank selects for the scores: the rule tables row by row, and the
// properties every selection has.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "AdviceTestSupport.h"
#include "advice/AdviceBanks.h"
#include "advice/AdviceScores.h"

namespace {

using advice_test::kAllBrackets;
using advice_test::ScoresOf;
using S = RiskFactor;

// Tests SelectedKeys, which turns scores into paragraph keys, in two ways. A table states single
// rules and looks at one key group at a time, so a row is not disturbed by what other factors
// select. An exhaustive walk then runs through all score combinations that matter and checks the
// shape of the whole list instead of its exact content. A key's first character is its group, and
// both approaches rely on that. A last test covers scores that lie on no scale.
constexpr std::int16_t kMissing = AdviceScores::kNotGiven;

// kRuleCases copies these lists while it is being initialized, and globals of one source file are
// initialized in the order they are written. They must therefore stay above the table.
const std::vector<ChanceBracket> kAll(kAllBrackets.begin(), kAllBrackets.end());
// The number is the upper edge of the last bracket included. Together with kFrom60 this covers the
// five brackets without overlap, which lets a rule that differs at 60 be stated as a pair of rows.
const std::vector<ChanceBracket> kUpTo60 = {ChanceBracket::k0020, ChanceBracket::k2040,
                                            ChanceBracket::k4060};
// Pairs with kFrom40 in the same way. A missing buffer capacity changes its effect at 40, while
// missing mutans, fluoride and saliva scores change theirs at 60.
const std::vector<ChanceBracket> kUpTo40 = {ChanceBracket::k0020, ChanceBracket::k2040};
const std::vector<ChanceBracket> kFrom40 = {ChanceBracket::k4060, ChanceBracket::k6080,
                                            ChanceBracket::k80100};
const std::vector<ChanceBracket> kFrom60 = {ChanceBracket::k6080, ChanceBracket::k80100};

// One row of a rule table: in these banks, the scores (all 0 but the clinical judgement 1,
// then the overrides) select `key` from `group`, or nothing from it when key is empty.
struct RuleCase {
  // Appears in the failure trace together with the bank's name, so it should identify the row.
  const char* rule;
  std::vector<ChanceBracket> banks;
  std::vector<std::pair<RiskFactor, std::int16_t>> overrides;
  char group;
  // Tested through its first character, so a row that expects nothing needs "" and not a null
  // pointer.
  const char* key;
};

// Keeps the order of the keys and expects none of them to be empty, since it reads their first
// character. From 1.4, 2.1, 5.4, 9.1 and group '5' it returns just 5.4.
std::vector<std::string> KeysOfGroup(const std::vector<std::string>& keys, char group) {
  std::vector<std::string> found;
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(found),
               [group](const std::string& key) { return key.front() == group; });
  return found;
}

// clang-format off
const std::vector<RuleCase> kRuleCases = {
    // Opening.
    {"saliva 3, fluoride 3", kAll, {{S::SalivaSecretion, 3}, {S::FluorideProgramme, 3}}, '1', "1.1"},
    {"saliva 3, fluoride 2", kAll, {{S::SalivaSecretion, 3}, {S::FluorideProgramme, 2}}, '1', "1.2"},
    {"saliva 3, fluoride missing", kAll, {{S::SalivaSecretion, 3}, {S::FluorideProgramme, kMissing}}, '1', "1.2"},
    {"saliva missing, fluoride 3", kAll, {{S::SalivaSecretion, kMissing}, {S::FluorideProgramme, 3}}, '1', "1.3"},
    {"saliva 2, fluoride 0", kAll, {{S::SalivaSecretion, 2}}, '1', "1.4"},
    {"saliva and fluoride missing", kAll, {{S::SalivaSecretion, kMissing}, {S::FluorideProgramme, kMissing}}, '1', "1.4"},
    // Bridge, always.
    {"bridge", kAll, {}, '2', "2.1"},
    // Diet.
    {"diet both low", kAll, {{S::DietContents, 1}, {S::DietFrequency, 1}}, '3', ""},
    {"diet both high", kAll, {{S::DietContents, 2}, {S::DietFrequency, 3}}, '3', "3.1"},
    {"diet contents high", kAll, {{S::DietContents, 3}, {S::DietFrequency, 1}}, '3', "3.2"},
    {"diet frequency high", kAll, {{S::DietContents, 1}, {S::DietFrequency, 2}}, '3', "3.3"},
    {"diet contents missing", kAll, {{S::DietContents, kMissing}, {S::DietFrequency, 0}}, '3', "3.4"},
    {"diet frequency missing", kAll, {{S::DietContents, 3}, {S::DietFrequency, kMissing}}, '3', "3.4"},
    {"diet both missing", kAll, {{S::DietContents, kMissing}, {S::DietFrequency, kMissing}}, '3', "3.4"},
    // Bacteria, the rows every bank shares.
    {"bacteria both low", kAll, {{S::PlaqueAmount, 0}, {S::MutansStreptococci, 1}}, '4', ""},
    {"bacteria both high", kAll, {{S::PlaqueAmount, 3}, {S::MutansStreptococci, 2}}, '4', "4.1"},
    {"plaque high", kAll, {{S::PlaqueAmount, 2}, {S::MutansStreptococci, 0}}, '4', "4.2"},
    {"mutans high", kAll, {{S::PlaqueAmount, 1}, {S::MutansStreptococci, 3}}, '4', "4.3"},
    {"plaque missing, mutans given", kAll, {{S::PlaqueAmount, kMissing}, {S::MutansStreptococci, 2}}, '4', "4.4"},
    // Bacteria: a missing mutans score.
    {"mutans missing, up to 60", kUpTo60, {{S::PlaqueAmount, 2}, {S::MutansStreptococci, kMissing}}, '4', "4.4"},
    {"mutans missing, from 60", kFrom60, {{S::PlaqueAmount, 2}, {S::MutansStreptococci, kMissing}}, '4', ""},
    {"bacteria both missing, up to 60", kUpTo60, {{S::PlaqueAmount, kMissing}, {S::MutansStreptococci, kMissing}}, '4', "4.4"},
    {"bacteria both missing, from 60", kFrom60, {{S::PlaqueAmount, kMissing}, {S::MutansStreptococci, kMissing}}, '4', ""},
    // Fluoride programme.
    {"fluoride 0, up to 60", kUpTo60, {{S::FluorideProgramme, 0}}, '5', "5.4"},
    {"fluoride 1, up to 60", kUpTo60, {{S::FluorideProgramme, 1}}, '5', "5.3"},
    {"fluoride 2, up to 60", kUpTo60, {{S::FluorideProgramme, 2}}, '5', "5.2"},
    {"fluoride 3", kAll, {{S::FluorideProgramme, 3}}, '5', "5.1"},
    {"fluoride missing, up to 60", kUpTo60, {{S::FluorideProgramme, kMissing}}, '5', "5.5"},
    {"fluoride 0, from 60", kFrom60, {{S::FluorideProgramme, 0}}, '5', ""},
    {"fluoride 1, from 60", kFrom60, {{S::FluorideProgramme, 1}}, '5', ""},
    {"fluoride 2, from 60", kFrom60, {{S::FluorideProgramme, 2}}, '5', ""},
    {"fluoride missing, from 60", kFrom60, {{S::FluorideProgramme, kMissing}}, '5', "5.2"},
    // Saliva secretion.
    {"saliva 0", kAll, {{S::SalivaSecretion, 0}}, '6', ""},
    {"saliva 1", kAll, {{S::SalivaSecretion, 1}}, '6', "6.2"},
    {"saliva 2", kAll, {{S::SalivaSecretion, 2}}, '6', "6.1"},
    {"saliva 3", kAll, {{S::SalivaSecretion, 3}}, '6', "6.1"},
    {"saliva missing, up to 60", kUpTo60, {{S::SalivaSecretion, kMissing}}, '6', "6.3"},
    {"saliva missing, from 60", kFrom60, {{S::SalivaSecretion, kMissing}}, '6', ""},
    // Saliva buffer capacity.
    {"buffer 0", kAll, {{S::BufferCapacity, 0}}, '7', ""},
    {"buffer 1", kAll, {{S::BufferCapacity, 1}}, '7', "7.1"},
    {"buffer 2", kAll, {{S::BufferCapacity, 2}}, '7', "7.1"},
    {"buffer missing, up to 40", kUpTo40, {{S::BufferCapacity, kMissing}}, '7', "7.2"},
    {"buffer missing, from 40", kFrom40, {{S::BufferCapacity, kMissing}}, '7', ""},
    // Clinical judgement.
    {"judgement 0", kAll, {{S::ClinicalJudgement, 0}}, '8', ""},
    {"judgement 1", kAll, {}, '8', ""},
    {"judgement 2", kAll, {{S::ClinicalJudgement, 2}}, '8', "8.1"},
    {"judgement 3", kAll, {{S::ClinicalJudgement, 3}}, '8', "8.2"},
    {"judgement missing", kAll, {{S::ClinicalJudgement, kMissing}}, '8', ""},
    // Closing, always.
    {"closing", kAll, {}, '9', "9.1"},
};
// clang-format on

TEST(SelectionRulesTest, EachRuleSelectsItsParagraphInItsBanks) {
  for (const RuleCase& c : kRuleCases) {
    // Built anew for each row, so overrides do not carry over. This baseline is not silent
    // everywhere: fluoride 0 selects 5.4 in the banks up to 60, which is why the result is
    // narrowed to one group before comparing.
    AdviceScores scores = ScoresOf(0, {{S::ClinicalJudgement, 1}});
    for (const auto& [factor, score] : c.overrides)
      scores.Set(factor, score);
    for (const ChanceBracket bracket : c.banks) {
      SCOPED_TRACE(std::string(c.rule) + " in bank " + std::string(BracketName(bracket)));
      const std::vector<std::string> selected =
          KeysOfGroup(BankFor(bracket).SelectedKeys(scores), c.group);
      if (*c.key == '\0') {
        EXPECT_THAT(selected, testing::IsEmpty());
      } else {
        // Demands exactly one key, so a second paragraph from the same group fails as well as a
        // wrong one.
        EXPECT_THAT(selected, testing::ElementsAre(c.key));
      }
    }
  }
}

// Every combination of the scores the selection reads (each within its scale or not given), in
// every bank: the text is opening, bridge, topics in group order, closing; only keys the bank
// holds, never the placeholders 6.4 and 7.3.
TEST(SelectionRulesTest, EverySelectionIsWellFormedInEveryBank) {
  // Not given counts as a level of its own, which makes five values here and four in the shorter
  // list.
  const std::vector<std::int16_t> fourLevels = {0, 1, 2, 3, kMissing};
  const std::vector<std::int16_t> threeLevels = {0, 1, 2, kMissing};
  // Factors 3 to 10; caries experience and related diseases stay 0.
  const std::array<const std::vector<std::int16_t>*, 8> values = {
      &fourLevels, &fourLevels, &fourLevels,  &fourLevels,
      &fourLevels, &fourLevels, &threeLevels, &fourLevels};
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    SCOPED_TRACE(std::string(BracketName(bracket)));
    // One position per factor in its list of values, advanced like the wheels of a counter. All
    // start at 0, so the first combination has each score at 0.
    std::array<std::size_t, 8> index{};
    int failures = 0;
    long combinations = 0;
    bool done = false;
    // Gives up on a bank after five failures, because a broken rule could otherwise report
    // thousands of combinations.
    while (!done && failures < 5) {
      AdviceScores scores = ScoresOf(0);
      for (std::size_t i = 0; i < index.size(); ++i)
        scores.Set(FactorNumbered(static_cast<int>(i) + 3), (*values[i])[index[i]]);
      ++combinations;
      const std::vector<std::string> keys = bank.SelectedKeys(scores);
      // The size is tested first, so that keys[1] and the front and back exist when they are read.
      bool ok = keys.size() >= 3 && keys.front().front() == '1' && keys[1] == "2.1" &&
                keys.back() == "9.1";
      for (std::size_t i = 0; ok && i < keys.size(); ++i) {
        // Groups must rise strictly, which rules out both a wrong order and two paragraphs from
        // one group: 1.4, 2.1, 5.4, 9.1 passes, while 5.2 followed by 5.4 does not.
        ok = bank.Holds(keys[i]) && keys[i] != "6.4" && keys[i] != "7.3" &&
             (i == 0 || keys[i - 1].front() < keys[i].front());
      }
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "selection " << testing::PrintToString(keys) << " for scores "
                      << testing::PrintToString(scores.byFactor);
      }
      std::size_t i = 0;
      // Advances the first wheel, and when it has run through its values sets it back to 0 and
      // carries into the next. With the first index at 4 of five values, the step gives 0 and the
      // second index goes up by one. The bound on i comes first, so no wheel past the last is
      // touched.
      while (i < index.size() && ++index[i] == values[i]->size()) {
        index[i] = 0;
        ++i;
      }
      // Carrying out of the last wheel means that all of them have wrapped and each combination
      // has been seen once.
      done = i == index.size();
    }
    // Seven factors with five values and one with four give 312,500 combinations. The check
    // catches a walk that ended early, including one stopped by the failure limit.
    EXPECT_EQ(combinations, 5L * 5 * 5 * 5 * 5 * 5 * 4 * 5);
  }
}

TEST(SelectionRulesTest, ScoresOutsideTheScalesSelectNoTopic) {
  // The fields never hold such values; should one arrive, it selects no topic rather than a wrong
  // one, and the text keeps its opening, bridge and closing.
  const AdviceScores odd = ScoresOf(7);
  // 7 is neither a level nor the 9 for not given. A rule written as "2 or more" would take it for
  // a high score and add topics such as 3.1. The opening stays 1.4 because neither saliva nor
  // fluoride equals 3.
  for (const ChanceBracket bracket : kAllBrackets) {
    EXPECT_THAT(BankFor(bracket).SelectedKeys(odd), testing::ElementsAre("1.4", "2.1", "9.1"))
        << BracketName(bracket);
  }
}

}  // namespace
