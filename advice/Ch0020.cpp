/*
 * Sets up the 0-20 bank with the high-risk rules and appends the paragraphs they select.
 */
#include "advice/Ch0020.h"

#include "advice/AdviceRules.h"
#include "advice/BankTexts.h"

TDlg0020::TDlg0020()
    : AdviceBank(ChanceBracket::k0020, "Chance 0020", kHighRiskRules, Ch0020Text()) {}

void TDlg0020::Advice0020(const AdviceScores& scores, std::vector<std::string>& target) const {
  AppendParagraphs(SelectedKeys(scores), target);
}
