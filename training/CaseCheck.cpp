#include "training/CaseCheck.h"

#include <cstddef>
#include <cstdlib>

namespace training {

CaseCheck CheckAnswer(const StudentAnswer& answer, const ReferenceAnswer& reference) {
  CaseCheck check;
  for (std::size_t i = 0; i < check.factors.size(); ++i) {
    FactorCheck& factor = check.factors[i];
    factor.student = answer.scores[i];
    factor.reference = reference.scores[i];
    if (!factor.student)
      continue;
    const int distance = std::abs(*factor.student - factor.reference);
    check.exact += distance == 0 ? 1 : 0;
    check.withinOne += distance <= 1 ? 1 : 0;
  }
  return check;
}

std::vector<ScorePair> GivenPairs(const CaseCheck& check) {
  std::vector<ScorePair> pairs;
  for (const FactorCheck& factor : check.factors)
    if (factor.student)
      pairs.push_back({*factor.student, factor.reference});
  return pairs;
}

}  // namespace training
