#include "advice/Ch6080.h"

#include "advice/AdviceRules.h"
#include "advice/BankTexts.h"

TDlg6080::TDlg6080()
    : AdviceBank(ChanceBracket::k6080, "Chance 6080", kLowRiskRules, Ch6080Text()) {}

void TDlg6080::Advice6080(const AdviceScores& scores, std::vector<std::string>& target) const {
  AppendParagraphs(SelectedKeys(scores), target);
}
