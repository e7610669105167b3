#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "advice/AdviceScores.h"

// The selection rules of the advice text: for each topic, which page key (if any) the scores
// select. The banks share the rules and differ only in the tables named here.

// A score value and the page it selects; values without a row select nothing.
struct ScoreRow {
  std::int16_t score;
  std::string_view key;
};

// How a pair of factors (diet contents and frequency; plaque and mutans streptococci) selects one
// of the group's variants .1 to .4.
enum class PairRule {
  // Either score not given selects .4.
  kEitherMissing,
  // The second score not given selects nothing; the first not given (the second given) selects .4.
  kSecondMissingSilent,
};

struct AdviceRules {
  PairRule bacteria;
  std::span<const ScoreRow> fluoride;
  std::span<const ScoreRow> salivaSecretion;
  std::span<const ScoreRow> bufferCapacity;
};

// Banks 0-20 and 20-40.
extern const AdviceRules kHighRiskRules;
// Bank 40-60: as 0-20, but a buffer capacity not given selects nothing.
extern const AdviceRules kIntermediateRiskRules;
// Banks 60-80 and 80-100.
extern const AdviceRules kLowRiskRules;

// The pair rule for group ("3" or "4"): both 0 or 1 select nothing; both 2 or 3 select .1; the
// first high and the second low .2; the first low and the second high .3; a score not given .4
// (as the rule says). Scores outside 0..3 and 9 select nothing.
std::string SelectPairKey(std::string_view group, std::int16_t first, std::int16_t second,
                          PairRule rule);

// The page selected by a score in a table, or "" when it selects none.
std::string SelectByScore(std::span<const ScoreRow> table, std::int16_t score);

// The page keys of the advice text in order: opening, bridge 2.1, the topics diet, bacteria,
// fluoride, saliva secretion, buffer capacity and clinical judgement where they select one, and
// the closing 9.1. Caries experience and related diseases are not read.
std::vector<std::string> SelectAdviceKeys(const AdviceScores& scores, const AdviceRules& rules);
