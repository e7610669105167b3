#include "advice/Ch80100.h"

#include "advice/AdviceRules.h"
#include "advice/BankTexts.h"

TDlg80100::TDlg80100()
    : AdviceBank(ChanceBracket::k80100, "Chance 80100", kLowRiskRules, Ch80100Text()) {}

void TDlg80100::Advice80100(const AdviceScores& scores, std::vector<std::string>& target) const {
  AppendParagraphs(SelectedKeys(scores), target);
}
