// What the five banks hold: their keys and line counts, the layout of every line and the fixed
// sentences.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdviceTestSupport.h"
#include "advice/AdviceBanks.h"

namespace {

using advice_test::CodePoints;
using advice_test::kAllBrackets;

// Line counts of every key in banks 0-20, 20-40, 40-60, 60-80 and 80-100; 0 = key absent.
const std::map<std::string, std::array<std::size_t, 5>> kLineCounts = {
    {"1.1", {4, 4, 4, 4, 3}},    {"1.2", {3, 3, 3, 3, 3}}, {"1.3", {3, 3, 3, 3, 2}},
    {"1.4", {2, 2, 2, 2, 1}},    {"2.1", {3, 3, 3, 3, 3}}, {"3.1", {4, 4, 2, 4, 2}},
    {"3.2", {3, 3, 3, 3, 2}},    {"3.3", {2, 2, 2, 2, 2}}, {"3.4", {2, 2, 2, 2, 2}},
    {"4.1", {6, 6, 6, 3, 2}},    {"4.2", {3, 3, 3, 2, 2}}, {"4.3", {3, 3, 3, 4, 3}},
    {"4.4", {3, 3, 3, 2, 2}},    {"5.1", {3, 3, 2, 2, 2}}, {"5.2", {3, 3, 3, 1, 1}},
    {"5.3", {4, 4, 2, 0, 0}},    {"5.4", {1, 1, 2, 0, 0}}, {"5.5", {1, 1, 1, 0, 0}},
    {"6.1", {8, 8, 5, 3, 3}},    {"6.2", {3, 3, 3, 3, 3}}, {"6.3", {1, 1, 2, 0, 0}},
    {"6.4", {1, 0, 0, 0, 0}},    {"7.1", {5, 5, 5, 4, 4}}, {"7.2", {1, 1, 0, 0, 0}},
    {"7.3", {1, 0, 0, 0, 0}},    {"8.1", {3, 3, 3, 4, 4}}, {"8.2", {3, 3, 3, 3, 3}},
    {"9.1", {12, 10, 14, 9, 9}},
};

// Sub-paragraphs of 9.1 in each bank.
constexpr std::array<int, 5> kClosingSubParagraphs = {3, 3, 3, 2, 2};

const std::array<std::string, 5> kRiskStatements = {
    "O Odontorisco indica um Risco Muito Alto de cárie.",
    "O Odontorisco indica um Alto Risco de cárie.",
    "O Odontorisco indica um Risco Intermediário de cárie.",
    "O Odontorisco indica um Risco Relativamente Baixo de cárie.",
    "O Odontorisco indica um Baixo Risco de cárie.",
};

std::size_t IndexOf(ChanceBracket bracket) {
  return static_cast<std::size_t>(bracket);
}

int GroupOf(const std::string& key) {
  return key.at(0) - '0';
}

bool IsPlaceholder(const AdviceBank& bank, const std::string& key) {
  return bank.Bracket() == ChanceBracket::k0020 && (key == "6.4" || key == "7.3");
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    const std::size_t start = line.find_first_not_of(" *");
    if (start == std::string::npos)
      continue;
    if (!text.empty())
      text += ' ';
    text += line.substr(start);
  }
  return text;
}

TEST(BankContentsTest, EachBankHoldsExactlyItsKeysWithTheirLineCounts) {
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    SCOPED_TRACE(std::string(BracketName(bracket)));
    EXPECT_EQ(bank.Bracket(), bracket);
    std::vector<std::string> expectedKeys;
    for (const auto& [key, counts] : kLineCounts) {
      const std::size_t expected = counts[IndexOf(bracket)];
      if (expected == 0) {
        EXPECT_FALSE(bank.Holds(key)) << key;
        EXPECT_THROW(bank.Paragraph(key), std::out_of_range) << key;
        continue;
      }
      expectedKeys.push_back(key);
      ASSERT_TRUE(bank.Holds(key)) << key;
      EXPECT_EQ(bank.LineCount(key), expected) << key;
    }
    EXPECT_EQ(bank.Keys(), expectedKeys);  // ascending, nothing else
  }
}

TEST(BankContentsTest, BankObjectsCarryTheirCaptionsAndLinesByIndex) {
  EXPECT_EQ(BankFor(ChanceBracket::k0020).Caption(), "Chance 0020");
  EXPECT_EQ(BankFor(ChanceBracket::k2040).Caption(), "Dlg2040");
  EXPECT_EQ(BankFor(ChanceBracket::k4060).Caption(), "Chance 4060");
  EXPECT_EQ(BankFor(ChanceBracket::k6080).Caption(), "Chance 6080");
  EXPECT_EQ(BankFor(ChanceBracket::k80100).Caption(), "Chance 80100");

  const AdviceBank& bank = BankFor(ChanceBracket::k4060);
  EXPECT_EQ(bank.Line("9.1", 0), bank.Paragraph("9.1").front());
  EXPECT_EQ(bank.Line("9.1", 13), bank.Paragraph("9.1").back());
  EXPECT_THROW(bank.Line("9.1", 14), std::out_of_range);
  EXPECT_THROW(bank.Paragraph("10.1"), std::out_of_range);
  EXPECT_THROW(bank.Paragraph(""), std::out_of_range);
}

TEST(BankContentsTest, EveryLineIsUtf8OfAtMost84CharactersWithoutStrayBlanks) {
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    for (const std::string& key : bank.Keys()) {
      for (const std::string& line : bank.Paragraph(key)) {
        SCOPED_TRACE(testing::Message()
                     << BracketName(bracket) << " " << key << ": \"" << line << "\"");
        const std::optional<std::size_t> width = CodePoints(line);
        ASSERT_TRUE(width.has_value()) << "not UTF-8";
        EXPECT_LE(*width, 84u);
        EXPECT_EQ(line.find('\t'), std::string::npos);
        EXPECT_NE(line, " ") << "a paragraph line must not look like a separator";
        if (!line.empty()) {
          EXPECT_NE(line.back(), ' ') << "trailing blank";
          const std::size_t text = line.find_first_not_of(" *");
          EXPECT_EQ(line.find("  ", text), std::string::npos) << "double blank inside the text";
        }
      }
    }
  }
}

TEST(BankContentsTest, ParagraphsFollowTheLayoutOfTheirGroup) {
  const std::string bullet = "        *   ";
  const std::string continuation(13, ' ');
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    for (const std::string& key : bank.Keys()) {
      if (IsPlaceholder(bank, key))
        continue;
      const std::vector<std::string>& lines = bank.Paragraph(key);
      const int group = GroupOf(key);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(testing::Message() << BracketName(bracket) << " " << key << " line " << i
                                        << ": \"" << line << "\"");
        if (group == 1 || group == 2 || group == 9) {
          if (line.empty()) {
            EXPECT_EQ(key, "9.1") << "empty lines only separate the closing's sub-paragraphs";
            continue;
          }
          EXPECT_EQ(line.substr(0, 2), "  ");
          EXPECT_NE(line.at(2), ' ');
        } else {
          const std::string& indent = i == 0 ? bullet : continuation;
          EXPECT_EQ(line.substr(0, indent.size()), indent);
          EXPECT_NE(line.at(indent.size()), ' ');
        }
      }
    }
  }
}

TEST(BankContentsTest, ClosingHoldsItsSubParagraphsSeparatedBySingleEmptyLines) {
  for (const ChanceBracket bracket : kAllBrackets) {
    SCOPED_TRACE(std::string(BracketName(bracket)));
    const std::vector<std::string>& closing = BankFor(bracket).Paragraph("9.1");
    ASSERT_FALSE(closing.empty());
    EXPECT_FALSE(closing.front().empty());
    EXPECT_FALSE(closing.back().empty());
    int subParagraphs = 1;
    for (std::size_t i = 1; i < closing.size(); ++i) {
      if (closing[i].empty()) {
        ++subParagraphs;
        EXPECT_FALSE(closing[i - 1].empty()) << "two empty lines in a row at " << i;
      }
    }
    EXPECT_EQ(subParagraphs, kClosingSubParagraphs[IndexOf(bracket)]);
    // The last sub-paragraph is the overall-risk remark, which names the diagram.
    const auto lastGap = std::find(closing.rbegin(), closing.rend(), std::string());
    const std::vector<std::string> remark(lastGap.base(), closing.end());
    EXPECT_THAT(Joined(remark),
                testing::HasSubstr("O Odontorisco expressa o risco total de cárie"));
  }
}

TEST(BankContentsTest, OpeningsBeginWithTheRiskStatementOfTheBracket) {
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    for (const char* key : {"1.1", "1.2", "1.3", "1.4"}) {
      SCOPED_TRACE(std::string(BracketName(bracket)) + " " + key);
      EXPECT_EQ(bank.Line(key, 0).rfind("  " + kRiskStatements[IndexOf(bracket)], 0), 0u)
          << bank.Line(key, 0);
    }
  }
}

TEST(BankContentsTest, FixedSentencesAndPlaceholdersAreWordForWord) {
  const AdviceBank& bank0020 = BankFor(ChanceBracket::k0020);
  EXPECT_EQ(bank0020.Paragraph("6.4"), std::vector<std::string>{"memo64"});
  EXPECT_EQ(bank0020.Paragraph("7.3"), std::vector<std::string>{"memo73"});

  for (const ChanceBracket bracket : {ChanceBracket::k0020, ChanceBracket::k2040}) {
    const AdviceBank& bank = BankFor(bracket);
    SCOPED_TRACE(std::string(BracketName(bracket)));
    EXPECT_EQ(Joined(bank.Paragraph("5.4")), "Estimula-se a continuidade do programa de flúor.");
    EXPECT_EQ(Joined(bank.Paragraph("6.3")),
              "Nesse caso, recomenda-se verificar a secreção salivar.");
    EXPECT_EQ(Joined(bank.Paragraph("7.2")),
              "Nesse caso, recomenda-se verificar a capacidade tampão da saliva.");
  }
  // The fluoride check names the factor by its caption, in quotation marks.
  for (const auto& [bracket, key] :
       std::vector<std::pair<ChanceBracket, const char*>>{{ChanceBracket::k0020, "5.5"},
                                                          {ChanceBracket::k2040, "5.5"},
                                                          {ChanceBracket::k4060, "5.5"},
                                                          {ChanceBracket::k6080, "5.2"},
                                                          {ChanceBracket::k80100, "5.2"}}) {
    EXPECT_THAT(Joined(BankFor(bracket).Paragraph(key)),
                testing::HasSubstr("\"Programa de flúor\""))
        << BracketName(bracket) << " " << key;
  }
  const AdviceBank& bank4060 = BankFor(ChanceBracket::k4060);
  EXPECT_EQ(bank4060.Paragraph("5.4"), bank4060.Paragraph("5.3"));
}

TEST(BankContentsTest, TextsNameTheDiagramOdontorisco) {
  for (const ChanceBracket bracket : kAllBrackets) {
    const AdviceBank& bank = BankFor(bracket);
    for (const std::string& key : bank.Keys()) {
      const std::string text = Joined(bank.Paragraph(key));
      for (const char* other : {"diagrama", "Diagrama", "gráfico", "pizza"}) {
        EXPECT_EQ(text.find(other), std::string::npos)
            << BracketName(bracket) << " " << key << ": " << text;
      }
    }
  }
}

}  // namespace

namespace {

int textReads = 0;

std::vector<BankParagraph> CountedText() {
  ++textReads;
  return {{"1.1", {"  a"}}, {"9.1", {"  b", "  c"}}};
}

std::vector<BankParagraph> TextWithAKeyTwice() {
  return {{"1.1", {"  a"}}, {"1.1", {"  b"}}};
}

TEST(BankContentsTest, ABankReadsItsParagraphsOnceWhenFirstAskedFor) {
  textReads = 0;
  const AdviceBank bank({ChanceBracket::k0020, "Chance 0020", kHighRiskRules, &CountedText});
  EXPECT_EQ(textReads, 0) << "creating a bank reads none of its text";
  EXPECT_TRUE(bank.Holds("9.1"));
  EXPECT_EQ(bank.Paragraph("9.1"), (std::vector<std::string>{"  b", "  c"}));
  EXPECT_EQ(bank.Keys(), (std::vector<std::string>{"1.1", "9.1"}));
  EXPECT_EQ(textReads, 1);

  // A key given twice is still refused, when the text is first read, and every time after.
  const AdviceBank twice({ChanceBracket::k0020, "Chance 0020", kHighRiskRules, &TextWithAKeyTwice});
  EXPECT_THROW(twice.Holds("1.1"), std::logic_error);
  EXPECT_THROW(twice.Paragraph("1.1"), std::logic_error);
}

}  // namespace
