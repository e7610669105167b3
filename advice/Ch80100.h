#pragma once

#include <string>
#include <vector>

#include "advice/AdviceBank.h"

// The advice bank for a rounded chance from 81 per cent.
class TDlg80100 final : public AdviceBank {
 public:
  TDlg80100();

  // Appends the advice this bank's rules select for the scores; reads only the scores.
  void Advice80100(const AdviceScores& scores, std::vector<std::string>& target) const;

  void AppendAdvice(const AdviceScores& scores, std::vector<std::string>& target) const override {
    Advice80100(scores, target);
  }
};
