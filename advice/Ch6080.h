#pragma once

#include <string>
#include <vector>

#include "advice/AdviceBank.h"

// The advice bank for a rounded chance of 61 to 80 per cent.
class TDlg6080 final : public AdviceBank {
 public:
  TDlg6080();

  // Appends the advice this bank's rules select for the scores; reads only the scores.
  void Advice6080(const AdviceScores& scores, std::vector<std::string>& target) const;

  void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const override {
    Advice6080(scores, target);
  }
};
