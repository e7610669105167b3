// Every word of the bank texts is known to the Brazilian Portuguese dictionary (hunspell pt_BR),
// apart from the product name and the name of the bacteria (mutans).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AdviceTestSupport.h"
#include "advice/AdviceBanks.h"

namespace {

// The words of the lines that hunspell does not know, or nothing when hunspell could not run.
std::optional<std::set<std::string>> UnknownWords(const std::vector<std::string>& lines) {
  char path[] = "/tmp/advice-spelling-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0)
    return std::nullopt;
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  std::optional<std::set<std::string>> unknown;
  if (written) {
    const std::string command = std::string("hunspell -i utf-8 -d pt_BR -l ") + path;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      unknown.emplace();
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string word(buffer);
        while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
          word.pop_back();
        if (!word.empty())
          unknown->insert(word);
      }
      if (pclose(pipe) != 0)
        unknown.reset();
    }
  }
  std::remove(path);
  return unknown;
}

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
