#include "advice/Ch4060.h"

#include "advice/AdviceRules.h"
#include "advice/BankTexts.h"

TDlg4060::TDlg4060()
    : AdviceBank(ChanceBracket::k4060, "Chance 4060", kIntermediateRiskRules, Ch4060Text()) {}

void TDlg4060::Advice4060(const AdviceScores& scores, std::vector<std::string>& target) const {
  AppendParagraphs(SelectedKeys(scores), target);
}
