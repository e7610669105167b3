#pragma once

#include <string>
#include <vector>

#include "advice/AdviceBank.h"
#include "advice/AdviceScores.h"
#include "advice/ChanceBracket.h"

// The program's one bank for each bracket. A bank is created on the first call for its bracket
// (start-up calls this in its creation order) and lives until the program ends; it reads its
// paragraphs when they are first asked for.
const AdviceBank& BankFor(ChanceBracket bracket);

// The banks under their window names: one type, five banks that differ only in their row.
using TDlg0020 = AdviceBank;
using TDlg2040 = AdviceBank;
using TDlg4060 = AdviceBank;
using TDlg6080 = AdviceBank;
using TDlg80100 = AdviceBank;

// Appends the advice of the bracket's bank to target: BankFor(bracket).AppendAdvice.
template <ChanceBracket bracket>
void AppendAdviceOf(const AdviceScores& scores, std::vector<std::string>& target) {
  BankFor(bracket).AppendAdvice(scores, target);
}

// Each bank's advice method under its name, called as Advice0020(scores, target).
inline constexpr auto& Advice0020 = AppendAdviceOf<ChanceBracket::k0020>;
inline constexpr auto& Advice2040 = AppendAdviceOf<ChanceBracket::k2040>;
inline constexpr auto& Advice4060 = AppendAdviceOf<ChanceBracket::k4060>;
inline constexpr auto& Advice6080 = AppendAdviceOf<ChanceBracket::k6080>;
inline constexpr auto& Advice80100 = AppendAdviceOf<ChanceBracket::k80100>;
