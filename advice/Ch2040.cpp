/*
 * Sets up the 20-40 bank, pairing the high-risk rules with its own caption and texts.
 */
#include "advice/Ch2040.h"

#include "advice/AdviceRules.h"
#include "advice/BankTexts.h"

TDlg2040::TDlg2040() : AdviceBank(ChanceBracket::k2040, "Dlg2040", kHighRiskRules, Ch2040Text()) {}

void TDlg2040::Advice2040(const AdviceScores& scores, std::vector<std::string>& target) const {
  AppendParagraphs(SelectedKeys(scores), target);
}
