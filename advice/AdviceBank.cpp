/*
 * Serves a bank's paragraphs from a sorted map that the first lookup fills by calling the row's
 * text function. Lookups, the key list and the advice text all go through Read(), so none depends
 * on an earlier call. For advice, the rules turn scores into page keys, and each key's lines are
 * copied to the caller's vector.
 */
#include "advice/AdviceBank.h"

#include <stdexcept>
#include <utility>

AdviceBank::AdviceBank(const AdviceBankRow& row)
    : bracket_(row.bracket), caption_(row.caption), rules_(row.rules), text_(row.text) {}

const AdviceBank::Paragraphs& AdviceBank::Read() const {
  if (read_)
    return paragraphs_;
  for (BankParagraph& paragraph : text_()) {
    const bool inserted =
        paragraphs_.emplace(std::move(paragraph.key), std::move(paragraph.lines)).second;
    if (!inserted) {
      // With the map emptied and read_ still false, the next call loads again and throws again,
      // instead of serving a partial bank.
      paragraphs_.clear();
      throw std::logic_error("advice bank " + caption_ + ": duplicate page key");
    }
  }
  read_ = true;
  return paragraphs_;
}

bool AdviceBank::Holds(std::string_view key) const {
  const Paragraphs& paragraphs = Read();
  return paragraphs.find(key) != paragraphs.end();
}

const std::vector<std::string>& AdviceBank::Paragraph(std::string_view key) const {
  const Paragraphs& paragraphs = Read();
  const auto found = paragraphs.find(key);
  if (found == paragraphs.end()) {
    throw std::out_of_range("advice bank " + caption_ + " holds no page " + std::string(key));
  }
  return found->second;
}

std::vector<std::string> AdviceBank::Keys() const {
  const Paragraphs& paragraphs = Read();
  std::vector<std::string> keys;
  keys.reserve(paragraphs.size());
  for (const auto& [key, lines] : paragraphs)
    keys.push_back(key);
  return keys;
}

void AdviceBank::AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const {
  const std::vector<std::string> keys = SelectedKeys(scores);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A selected key the bank lacks throws here, with the earlier paragraphs already in target.
    const std::vector<std::string>& lines = Paragraph(keys[i]);
    target.insert(target.end(), lines.begin(), lines.end());
    if (i + 1 < keys.size())
      target.emplace_back(kAdviceSeparator);
  }
}
