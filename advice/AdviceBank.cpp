#include "advice/AdviceBank.h"

#include <stdexcept>
#include <utility>

AdviceBank::AdviceBank(const AdviceBankRow& row)
    : bracket_(row.bracket), caption_(row.caption), rules_(row.rules) {
  for (BankParagraph& paragraph : row.text()) {
    const bool inserted =
        paragraphs_.emplace(std::move(paragraph.key), std::move(paragraph.lines)).second;
    if (!inserted)
      throw std::logic_error("advice bank " + caption_ + ": duplicate page key");
  }
}

bool AdviceBank::Holds(std::string_view key) const {
  return paragraphs_.find(key) != paragraphs_.end();
}

const std::vector<std::string>& AdviceBank::Paragraph(std::string_view key) const {
  const auto found = paragraphs_.find(key);
  if (found == paragraphs_.end()) {
    throw std::out_of_range("advice bank " + caption_ + " holds no page " + std::string(key));
  }
  return found->second;
}

std::vector<std::string> AdviceBank::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(paragraphs_.size());
  for (const auto& [key, lines] : paragraphs_)
    keys.push_back(key);
  return keys;
}

void AdviceBank::AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const {
  const std::vector<std::string> keys = SelectedKeys(scores);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::vector<std::string>& lines = Paragraph(keys[i]);
    target.insert(target.end(), lines.begin(), lines.end());
    if (i + 1 < keys.size())
      target.emplace_back(kAdviceSeparator);
  }
}
