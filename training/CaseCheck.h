#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/Factors.h"
#include "training/Answer.h"
#include "training/Kappa.h"
#include "training/TrainingCase.h"

// A student's answer to one case beside the case's reference, factor by factor.
namespace training {

struct FactorCheck {
  std::optional<int> student;  // nothing for a score not given
  int reference = 0;
};

struct CaseCheck {
  std::array<FactorCheck, kFactorCount> factors;
  // Over the ten factors; a score not given agrees with nothing.
  int exact = 0;
  int withinOne = 0;
};

CaseCheck CheckAnswer(const StudentAnswer& answer, const ReferenceAnswer& reference);

// The pairs of the given scores, for the kappa.
std::vector<ScorePair> GivenPairs(const CaseCheck& check);

}  // namespace training
