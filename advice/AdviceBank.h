#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "advice/AdviceRules.h"
#include "advice/AdviceScores.h"
#include "advice/ChanceBracket.h"

// One paragraph of a bank: its page key "group.variant" and its lines (UTF-8).
struct BankParagraph {
  std::string key;
  std::vector<std::string> lines;
};

// The line appended after every paragraph of the advice text except the closing one.
inline constexpr std::string_view kAdviceSeparator = " ";

// What makes one bank: its bracket, its caption, its selection rules and the function that gives
// its paragraphs. The banks differ only in these; the program's rows are in AdviceBanks.cpp.
struct AdviceBankRow {
  ChanceBracket bracket;
  // The caption the bank carries as a window ("Chance 0020", "Dlg2040", ...).
  std::string_view caption;
  const AdviceRules& rules;
  std::vector<BankParagraph> (*text)();
};

// A bank of fixed advice paragraphs for one chance bracket, addressed by page key. A bank reads
// its paragraphs when they are first asked for (start-up creates every bank, but no paragraph is
// shown before the first interpretation) and never changes them.
class AdviceBank final {
 public:
  // The paragraphs are read once, on first use, which throws std::logic_error for a page key
  // given twice.
  explicit AdviceBank(const AdviceBankRow& row);
  AdviceBank(const AdviceBank&) = delete;
  AdviceBank& operator=(const AdviceBank&) = delete;

  ChanceBracket Bracket() const { return bracket_; }
  const std::string& Caption() const { return caption_; }

  bool Holds(std::string_view key) const;
  // The paragraph's lines; throws std::out_of_range for a key the bank does not hold.
  const std::vector<std::string>& Paragraph(std::string_view key) const;
  std::size_t LineCount(std::string_view key) const { return Paragraph(key).size(); }
  // The line at index (from 0); throws std::out_of_range outside the paragraph.
  const std::string& Line(std::string_view key, std::size_t index) const {
    return Paragraph(key).at(index);
  }
  // The keys held, ascending ("1.1", "1.2", ..., "9.1").
  std::vector<std::string> Keys() const;

  // The page keys this bank's rules select for the scores, in the order of the text.
  std::vector<std::string> SelectedKeys(const AdviceScores& scores) const {
    return SelectAdviceKeys(scores, rules_);
  }

  // Appends the advice for the scores to target: the selected paragraphs in order, each followed
  // by a separator line except the last (the closing paragraph). Neither clears target nor reads
  // anything but the scores and the bank's paragraphs.
  void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const;

 private:
  using Paragraphs = std::map<std::string, std::vector<std::string>, std::less<>>;
  // The paragraphs by key, read from the row's text on the first call.
  const Paragraphs& Read() const;

  ChanceBracket bracket_;
  std::string caption_;
  const AdviceRules& rules_;
  std::vector<BankParagraph> (*text_)();
  mutable bool read_ = false;
  mutable Paragraphs paragraphs_;
};
