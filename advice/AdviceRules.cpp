/*
 * Turns a patient's scores into the ordered page keys of the advice text. SelectAdviceKeys picks
 * an opening from saliva and fluoride, then asks the pair rule or a score table for each topic. An
 * empty string from those helpers means the topic has nothing to say, and AddIfAny drops it. What
 * differs between banks comes in through AdviceRules; the opening, diet and clinical judgement
 * rules are fixed here.
 */
#include "advice/AdviceRules.h"

namespace {

constexpr std::int16_t kNotGiven = AdviceScores::kNotGiven;

constexpr ScoreRow kFluorideAllValues[] = {
    {0, "5.4"}, {1, "5.3"}, {2, "5.2"}, {3, "5.1"}, {kNotGiven, "5.5"}};
// Scores 0 to 2 have no row, so they add no fluoride paragraph.
constexpr ScoreRow kFluorideNoneOrMissing[] = {{3, "5.1"}, {kNotGiven, "5.2"}};

constexpr ScoreRow kSalivaWithMissing[] = {{1, "6.2"}, {2, "6.1"}, {3, "6.1"}, {kNotGiven, "6.3"}};
constexpr ScoreRow kSalivaGivenOnly[] = {{1, "6.2"}, {2, "6.1"}, {3, "6.1"}};

constexpr ScoreRow kBufferWithMissing[] = {{1, "7.1"}, {2, "7.1"}, {kNotGiven, "7.2"}};
constexpr ScoreRow kBufferGivenOnly[] = {{1, "7.1"}, {2, "7.1"}};

constexpr ScoreRow kClinicalJudgement[] = {{2, "8.1"}, {3, "8.2"}};

bool IsLow(std::int16_t score) {
  return score == 0 || score == 1;
}
bool IsHigh(std::int16_t score) {
  return score == 2 || score == 3;
}

// Only a score of 3 counts for either factor; a score not given falls through like a low one, so
// two missing scores open with 1.4.
std::string OpeningKey(std::int16_t salivaSecretion, std::int16_t fluoride) {
  const bool verySlowSaliva = salivaSecretion == 3;
  const bool noFluoride = fluoride == 3;
  if (verySlowSaliva && noFluoride)
    return "1.1";
  if (verySlowSaliva)
    return "1.2";
  if (noFluoride)
    return "1.3";
  return "1.4";
}

void AddIfAny(std::vector<std::string>& keys, std::string key) {
  if (!key.empty())
    keys.push_back(std::move(key));
}

}  // namespace

// Constant initialization has these ready before any dynamic initializer runs, so a bank created
// during start-up can already refer to them.
constinit const AdviceRules kHighRiskRules{PairRule::kEitherMissing, kFluorideAllValues,
                                           kSalivaWithMissing, kBufferWithMissing};
constinit const AdviceRules kIntermediateRiskRules{PairRule::kEitherMissing, kFluorideAllValues,
                                                   kSalivaWithMissing, kBufferGivenOnly};
constinit const AdviceRules kLowRiskRules{PairRule::kSecondMissingSilent, kFluorideNoneOrMissing,
                                          kSalivaGivenOnly, kBufferGivenOnly};

std::string SelectPairKey(std::string_view group, std::int16_t first, std::int16_t second,
                          PairRule rule) {
  // The rows are tried top to bottom; the first that matches wins.
  std::string_view variant;
  // Must come before the .4 branch, which would also match. For group 4 with first 2 and second
  // not given, this rule selects nothing, while kEitherMissing gives 4.4.
  if (rule == PairRule::kSecondMissingSilent && second == kNotGiven) {
    variant = "";
  } else if (IsLow(first) && IsLow(second)) {
    variant = "";
  } else if (IsHigh(first) && IsHigh(second)) {
    variant = ".1";
  } else if (IsHigh(first) && IsLow(second)) {
    variant = ".2";
  } else if (IsLow(first) && IsHigh(second)) {
    variant = ".3";
  } else if (first == kNotGiven || second == kNotGiven) {
    variant = ".4";
  }
  // Returning the bare group, such as "3", would pass for a page key and make the bank's lookup
  // throw.
  if (variant.empty())
    return {};
  return std::string(group) + std::string(variant);
}

std::string SelectByScore(std::span<const ScoreRow> table, std::int16_t score) {
  for (const ScoreRow& row : table) {
    if (row.score == score)
      return std::string(row.key);
  }
  return {};
}

// Example with kHighRiskRules: saliva 3, fluoride 3, diet 2 and 1, plaque, mutans and buffer 0,
// clinical judgement 1 give 1.1, 2.1, 3.2, 5.1, 6.1, 9.1.
std::vector<std::string> SelectAdviceKeys(const AdviceScores& scores, const AdviceRules& rules) {
  using S = RiskFactor;
  std::vector<std::string> keys;
  keys.push_back(OpeningKey(scores.Of(S::SalivaSecretion), scores.Of(S::FluorideProgramme)));
  keys.emplace_back("2.1");
  AddIfAny(keys, SelectPairKey("3", scores.Of(S::DietContents), scores.Of(S::DietFrequency),
                               PairRule::kEitherMissing));
  AddIfAny(keys, SelectPairKey("4", scores.Of(S::PlaqueAmount), scores.Of(S::MutansStreptococci),
                               rules.bacteria));
  AddIfAny(keys, SelectByScore(rules.fluoride, scores.Of(S::FluorideProgramme)));
  AddIfAny(keys, SelectByScore(rules.salivaSecretion, scores.Of(S::SalivaSecretion)));
  AddIfAny(keys, SelectByScore(rules.bufferCapacity, scores.Of(S::BufferCapacity)));
  AddIfAny(keys, SelectByScore(kClinicalJudgement, scores.Of(S::ClinicalJudgement)));
  keys.emplace_back("9.1");
  return keys;
}
