#include "advice/ComposeAdvice.h"

#include "advice/AdviceBanks.h"
#include "advice/ChanceBracket.h"
#include "model/RiskModel.h"

void ComposeAdvice(const AdviceScores& scores, const RiskModel::FactorStore& model,
                   std::vector<std::string>& target) {
  ComposeAdvice(scores, model.ChancePercent(), target);
}

void ComposeAdvice(const AdviceScores& scores, double chancePercent,
                   std::vector<std::string>& target) {
  const AdviceBank& bank = BankFor(BracketOf(chancePercent));
  target.clear();
  bank.AppendAdvice(scores, target);
}
