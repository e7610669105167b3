#include "advice/AdviceBanks.h"

#include <array>
#include <cstddef>
#include <utility>

#include "advice/AdviceRules.h"
#include "advice/BankTexts.h"

namespace {

// One row a bank, in the order of the brackets.
constexpr std::array<AdviceBankRow, 5> kBankRows = {{
    {ChanceBracket::k0020, "Chance 0020", kHighRiskRules, &Ch0020Text},
    {ChanceBracket::k2040, "Dlg2040", kHighRiskRules, &Ch2040Text},
    {ChanceBracket::k4060, "Chance 4060", kIntermediateRiskRules, &Ch4060Text},
    {ChanceBracket::k6080, "Chance 6080", kLowRiskRules, &Ch6080Text},
    {ChanceBracket::k80100, "Chance 80100", kLowRiskRules, &Ch80100Text},
}};

constexpr bool RowsFollowTheBrackets() {
  for (std::size_t i = 0; i < kBankRows.size(); ++i) {
    if (kBankRows[i].bracket != static_cast<ChanceBracket>(i))
      return false;
  }
  return kBankRows.size() == static_cast<std::size_t>(ChanceBracket::k80100) + 1;
}
static_assert(RowsFollowTheBrackets(), "one bank row for each bracket, in the brackets' order");

// The bank of row index, created on the first call and kept until the program ends.
template <std::size_t index>
const AdviceBank& BankOfRow() {
  static const AdviceBank bank(kBankRows[index]);
  return bank;
}

template <std::size_t... index>
constexpr std::array<const AdviceBank& (*)(), sizeof...(index)> BankCreators(
    std::index_sequence<index...>) {
  return {&BankOfRow<index>...};
}

constexpr auto kBankCreators = BankCreators(std::make_index_sequence<kBankRows.size()>());

}  // namespace

const AdviceBank& BankFor(ChanceBracket bracket) {
  const auto index = static_cast<std::size_t>(bracket);
  // A value outside the brackets gets the last bank, 80-100.
  return kBankCreators[index < kBankCreators.size() ? index : kBankCreators.size() - 1]();
}
