#pragma once

#include <string>
#include <vector>

#include "advice/AdviceBank.h"

// The advice bank for a rounded chance of 21 to 40 per cent.
class TDlg2040 final : public AdviceBank {
 public:
  TDlg2040();

  // Appends the advice this bank's rules select for the scores; reads only the scores.
  void Advice2040(const AdviceScores& scores, std::vector<std::string>& target) const;

  void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const override {
    Advice2040(scores, target);
  }
};
