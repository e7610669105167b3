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

// A bank of fixed advice paragraphs for one chance bracket, addressed by page key. A bank is
// filled when it is created and never changes. Each bank class adds its own advice method, which
// appends the paragraphs its rules select for a set of scores.
class AdviceBank {
 public:
  virtual ~AdviceBank() = default;
  AdviceBank(const AdviceBank&) = delete;
  AdviceBank& operator=(const AdviceBank&) = delete;

  ChanceBracket Bracket() const { return bracket_; }
  // The caption the bank carries as a window ("Chance 0020", "Dlg2040", ...).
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

  // Appends the advice for the scores to target (the bank's own advice method); neither clears
  // target nor reads anything but the scores and the bank's paragraphs.
  virtual void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const = 0;

 protected:
  AdviceBank(ChanceBracket bracket, std::string caption, const AdviceRules& rules,
             std::vector<BankParagraph> paragraphs);

  // Appends the paragraphs of the keys in order, each followed by a separator line except the
  // last (the closing paragraph).
  void AppendParagraphs(const std::vector<std::string>& keys,
                        std::vector<std::string>& target) const;

 private:
  ChanceBracket bracket_;
  std::string caption_;
  const AdviceRules& rules_;
  std::map<std::string, std::vector<std::string>, std::less<>> paragraphs_;
};
