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
using S = AdviceScores;

constexpr std::int16_t kMissing = AdviceScores::kNotGiven;

const std::vector<ChanceBracket> kAll(kAllBrackets.begin(), kAllBrackets.end());
const std::vector<ChanceBracket> kUpTo60 = {ChanceBracket::k0020, ChanceBracket::k2040,
                                            ChanceBracket::k4060};
const std::vector<ChanceBracket> kUpTo40 = {ChanceBracket::k0020, ChanceBracket::k2040};
const std::vector<ChanceBracket> kFrom40 = {ChanceBracket::k4060, ChanceBracket::k6080,
                                            ChanceBracket::k80100};
const std::vector<ChanceBracket> kFrom60 = {ChanceBracket::k6080, ChanceBracket::k80100};

// One row of a rule table: in these banks, the scores (all 0 but the clinical judgement 1,
// then the overrides) select `key` from `group`, or nothing from it when key is empty.
struct RuleCase {
  const char* rule;
  std::vector<ChanceBracket> banks;
  std::vector<std::pair<int, std::int16_t>> overrides;
  char group;
  const char* key;
};

std::vector<std::string> KeysOfGroup(const std::vector<std::string>& keys, char group) {
  std::vector<std::string> found;
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(found),
               [group](const std::string& key) { return key.front() == group; });
  return found;
}

// clang-format off
const std::vector<RuleCase> kRuleCases = {
    // Opening.
    {"saliva 3, fluoride 3", kAll, {{S::kSalivaSecretion, 3}, {S::kFluorideProgramme, 3}}, '1', "1.1"},
    {"saliva 3, fluoride 2", kAll, {{S::kSalivaSecretion, 3}, {S::kFluorideProgramme, 2}}, '1', "1.2"},
    {"saliva 3, fluoride missing", kAll, {{S::kSalivaSecretion, 3}, {S::kFluorideProgramme, kMissing}}, '1', "1.2"},
    {"saliva missing, fluoride 3", kAll, {{S::kSalivaSecretion, kMissing}, {S::kFluorideProgramme, 3}}, '1', "1.3"},
    {"saliva 2, fluoride 0", kAll, {{S::kSalivaSecretion, 2}}, '1', "1.4"},
    {"saliva and fluoride missing", kAll, {{S::kSalivaSecretion, kMissing}, {S::kFluorideProgramme, kMissing}}, '1', "1.4"},
    // Bridge, always.
    {"bridge", kAll, {}, '2', "2.1"},
    // Diet.
    {"diet both low", kAll, {{S::kDietContents, 1}, {S::kDietFrequency, 1}}, '3', ""},
    {"diet both high", kAll, {{S::kDietContents, 2}, {S::kDietFrequency, 3}}, '3', "3.1"},
    {"diet contents high", kAll, {{S::kDietContents, 3}, {S::kDietFrequency, 1}}, '3', "3.2"},
    {"diet frequency high", kAll, {{S::kDietContents, 1}, {S::kDietFrequency, 2}}, '3', "3.3"},
    {"diet contents missing", kAll, {{S::kDietContents, kMissing}, {S::kDietFrequency, 0}}, '3', "3.4"},
    {"diet frequency missing", kAll, {{S::kDietContents, 3}, {S::kDietFrequency, kMissing}}, '3', "3.4"},
    {"diet both missing", kAll, {{S::kDietContents, kMissing}, {S::kDietFrequency, kMissing}}, '3', "3.4"},
    // Bacteria, the rows every bank shares.
    {"bacteria both low", kAll, {{S::kPlaqueAmount, 0}, {S::kMutansStreptococci, 1}}, '4', ""},
    {"bacteria both high", kAll, {{S::kPlaqueAmount, 3}, {S::kMutansStreptococci, 2}}, '4', "4.1"},
    {"plaque high", kAll, {{S::kPlaqueAmount, 2}, {S::kMutansStreptococci, 0}}, '4', "4.2"},
    {"mutans high", kAll, {{S::kPlaqueAmount, 1}, {S::kMutansStreptococci, 3}}, '4', "4.3"},
    {"plaque missing, mutans given", kAll, {{S::kPlaqueAmount, kMissing}, {S::kMutansStreptococci, 2}}, '4', "4.4"},
    // Bacteria: a missing mutans score.
    {"mutans missing, up to 60", kUpTo60, {{S::kPlaqueAmount, 2}, {S::kMutansStreptococci, kMissing}}, '4', "4.4"},
    {"mutans missing, from 60", kFrom60, {{S::kPlaqueAmount, 2}, {S::kMutansStreptococci, kMissing}}, '4', ""},
    {"bacteria both missing, up to 60", kUpTo60, {{S::kPlaqueAmount, kMissing}, {S::kMutansStreptococci, kMissing}}, '4', "4.4"},
    {"bacteria both missing, from 60", kFrom60, {{S::kPlaqueAmount, kMissing}, {S::kMutansStreptococci, kMissing}}, '4', ""},
    // Fluoride programme.
    {"fluoride 0, up to 60", kUpTo60, {{S::kFluorideProgramme, 0}}, '5', "5.4"},
    {"fluoride 1, up to 60", kUpTo60, {{S::kFluorideProgramme, 1}}, '5', "5.3"},
    {"fluoride 2, up to 60", kUpTo60, {{S::kFluorideProgramme, 2}}, '5', "5.2"},
    {"fluoride 3", kAll, {{S::kFluorideProgramme, 3}}, '5', "5.1"},
    {"fluoride missing, up to 60", kUpTo60, {{S::kFluorideProgramme, kMissing}}, '5', "5.5"},
    {"fluoride 0, from 60", kFrom60, {{S::kFluorideProgramme, 0}}, '5', ""},
    {"fluoride 1, from 60", kFrom60, {{S::kFluorideProgramme, 1}}, '5', ""},
    {"fluoride 2, from 60", kFrom60, {{S::kFluorideProgramme, 2}}, '5', ""},
    {"fluoride missing, from 60", kFrom60, {{S::kFluorideProgramme, kMissing}}, '5', "5.2"},
    // Saliva secretion.
    {"saliva 0", kAll, {{S::kSalivaSecretion, 0}}, '6', ""},
    {"saliva 1", kAll, {{S::kSalivaSecretion, 1}}, '6', "6.2"},
    {"saliva 2", kAll, {{S::kSalivaSecretion, 2}}, '6', "6.1"},
    {"saliva 3", kAll, {{S::kSalivaSecretion, 3}}, '6', "6.1"},
    {"saliva missing, up to 60", kUpTo60, {{S::kSalivaSecretion, kMissing}}, '6', "6.3"},
    {"saliva missing, from 60", kFrom60, {{S::kSalivaSecretion, kMissing}}, '6', ""},
    // Saliva buffer capacity.
    {"buffer 0", kAll, {{S::kBufferCapacity, 0}}, '7', ""},
    {"buffer 1", kAll, {{S::kBufferCapacity, 1}}, '7', "7.1"},
    {"buffer 2", kAll, {{S::kBufferCapacity, 2}}, '7', "7.1"},
    {"buffer missing, up to 40", kUpTo40, {{S::kBufferCapacity, kMissing}}, '7', "7.2"},
    {"buffer missing, from 40", kFrom40, {{S::kBufferCapacity, kMissing}}, '7', ""},
    // Clinical judgement.
    {"judgement 0", kAll, {{S::kClinicalJudgement, 0}}, '8', ""},
    {"judgement 1", kAll, {}, '8', ""},
    {"judgement 2", kAll, {{S::kClinicalJudgement, 2}}, '8', "8.1"},
    {"judgement 3", kAll, {{S::kClinicalJudgement, 3}}, '8', "8.2"},
    {"judgement missing", kAll, {{S::kClinicalJudgement, kMissing}}, '8', ""},
    // Closing, always.
    {"closing", kAll, {}, '9', "9.1"},
};
// clang-format on

TEST(SelectionRulesTest, EachRuleSelectsItsParagraphInItsBanks) {
  for (const RuleCase& c : kRuleCases) {
    AdviceScores scores = ScoresOf(0, {{S::kClinicalJudgement, 1}});
    for (const auto& [factor, score] : c.overrides)
      scores.Set(factor, score);
    for (const ChanceBracket bracket : c.banks) {
      SCOPED_TRACE(std::string(c.rule) + " in bank " + std::string(BracketName(bracket)));
      const std::vector<std::string> selected =
          KeysOfGroup(BankFor(bracket).SelectedKeys(scores), c.group);
      if (*c.key == '\0') {
        EXPECT_THAT(selected, testing::IsEmpty());
      } else {
        EXPECT_THAT(selected, testing::ElementsAre(c.key));
      }
    }
  }
}

// Every combination of the scores the selection reads (each within its scale or not given), in
// every bank: the text is opening, bridge, topics in group order, closing; only keys the bank
// holds, never the placeholders 6.4 and 7.3.
TEST(SelectionRulesTest, EverySelectionIsWellFormedInEveryBank) {
  const std::vector<std::int16_t> fourLevels = {0, 1, 2, 3, kMissing};
  const std::vector<std::int16_t> threeLevels = {0, 1, 2, kMissing};
  // Factors 3 to 10; caries experience and related diseases stay 0.
  const std::array<const std::vector<std::int16_t>*, 8> values = {
      &fourLevels, &fourLevels, &fourLevels,  &fourLevels,
      &fourLevels, &fourLevels, &threeLevels, &fourLevels};
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    SCOPED_TRACE(std::string(BracketName(bracket)));
    std::array<std::size_t, 8> index{};
    int failures = 0;
    long combinations = 0;
    bool done = false;
    while (!done && failures < 5) {
      AdviceScores scores = ScoresOf(0);
      for (std::size_t i = 0; i < index.size(); ++i)
        scores.Set(static_cast<int>(i) + 3, (*values[i])[index[i]]);
      ++combinations;
      const std::vector<std::string> keys = bank.SelectedKeys(scores);
      bool ok = keys.size() >= 3 && keys.front().front() == '1' && keys[1] == "2.1" &&
                keys.back() == "9.1";
      for (std::size_t i = 0; ok && i < keys.size(); ++i) {
        ok = bank.Holds(keys[i]) && keys[i] != "6.4" && keys[i] != "7.3" &&
             (i == 0 || keys[i - 1].front() < keys[i].front());
      }
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "selection " << testing::PrintToString(keys) << " for scores "
                      << testing::PrintToString(scores.byFactor);
      }
      std::size_t i = 0;
      while (i < index.size() && ++index[i] == values[i]->size()) {
        index[i] = 0;
        ++i;
      }
      done = i == index.size();
    }
    EXPECT_EQ(combinations, 5L * 5 * 5 * 5 * 5 * 5 * 4 * 5);
  }
}

TEST(SelectionRulesTest, ScoresOutsideTheScalesSelectNoTopic) {
  // The fields never hold such values; should one arrive, it selects no topic rather than a wrong
  // one, and the text keeps its opening, bridge and closing.
  const AdviceScores odd = ScoresOf(7);
  for (const ChanceBracket bracket : kAllBrackets) {
    EXPECT_THAT(BankFor(bracket).SelectedKeys(odd), testing::ElementsAre("1.4", "2.1", "9.1"))
        << BracketName(bracket);
  }
}

}  // namespace
