// Every word of the bank texts is known to the Brazilian Portuguese dictionary (hunspell pt_BR),
// apart from the product name and the name of the bacteria (mutans). The interface's texts are
// checked in the same way by the app tests (InterfaceSpellingTest).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AdviceTestSupport.h"
#include "advice/AdviceBanks.h"
#include "support/Hunspell.h"

namespace {

TEST(SpellingTest, TheCheckerFlagsAMisspelling) {
  const auto unknown = UnknownWords({"A exposicao ao flúor é muito baixa."});
  ASSERT_TRUE(unknown.has_value()) << "hunspell with the pt_BR dictionary is needed";
  EXPECT_THAT(*unknown, testing::ElementsAre("exposicao"));
}

TEST(SpellingTest, EveryWordOfTheBanksIsSpelledCorrectly) {
  std::vector<std::string> lines;
  for (const ChanceBracket bracket : advice_test::kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    for (const std::string& key : bank.Keys()) {
      if (bracket == ChanceBracket::k0020 && (key == "6.4" || key == "7.3"))
        continue;  // placeholders, never shown
      const std::vector<std::string>& paragraph = bank.Paragraph(key);
      lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    }
  }
  const auto unknown = UnknownWords(lines);
  ASSERT_TRUE(unknown.has_value()) << "hunspell with the pt_BR dictionary is needed";
  std::set<std::string> misspelt = *unknown;
  misspelt.erase("Odontorisco");
  misspelt.erase("mutans");
  EXPECT_THAT(misspelt, testing::IsEmpty());
}

}  // namespace
