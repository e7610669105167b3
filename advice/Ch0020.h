#pragma once

#include <string>
#include <vector>

#include "advice/AdviceBank.h"

// The advice bank for a rounded chance up to 20 per cent.
class TDlg0020 final : public AdviceBank {
 public:
  TDlg0020();

  // Appends the advice this bank's rules select for the scores; reads only the scores.
  void Advice0020(const AdviceScores& scores, std::vector<std::string>& target) const;

  void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const override {
    Advice0020(scores, target);
  }
};
