#pragma once

#include <string>
#include <vector>

#include "advice/AdviceBank.h"

// The advice bank for a rounded chance of 41 to 60 per cent.
class TDlg4060 final : public AdviceBank {
 public:
  TDlg4060();

  // Appends the advice this bank's rules select for the scores; reads only the scores.
  void Advice4060(const AdviceScores& scores, std::vector<std::string>& target) const;

  void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const override {
    Advice4060(scores, target);
  }
};
