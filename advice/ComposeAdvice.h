#pragma once

#include <string>
#include <vector>

#include "advice/AdviceScores.h"

namespace RiskModel {
class FactorStore;
}

// Replaces target's lines with the advice text for the scores: the bank of the chance bracket
// appends its selected paragraphs, each followed by a separator line " " except the closing one.

// Reads the chance percentage from the factor store that computed it (after the scores were taken).
void ComposeAdvice(const AdviceScores& scores, const RiskModel::FactorStore& model,
                   std::vector<std::string>& target);

// With the chance percentage given, unrounded.
void ComposeAdvice(const AdviceScores& scores, double chancePercent,
                   std::vector<std::string>& target);
