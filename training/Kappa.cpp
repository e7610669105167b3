#include "training/Kappa.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace training {

std::optional<double> LinearWeightedKappa(const std::vector<ScorePair>& pairs) {
  constexpr auto kCount = static_cast<std::size_t>(kScoreCategories);
  std::array<long long, kCount> studentMarginal{};
  std::array<long long, kCount> referenceMarginal{};
  long long observed = 0;  // sum of weight * count
  long long n = 0;
  for (const ScorePair& pair : pairs) {
    if (pair.student < 0 || pair.student >= kScoreCategories || pair.reference < 0 ||
        pair.reference >= kScoreCategories)
      continue;
    ++studentMarginal[static_cast<std::size_t>(pair.student)];
    ++referenceMarginal[static_cast<std::size_t>(pair.reference)];
    observed += std::abs(pair.student - pair.reference);
    ++n;
  }
  // The expected table is marginal * marginal / n; kept in whole numbers times n.
  long long expectedTimesN = 0;
  for (std::size_t i = 0; i < kCount; ++i)
    for (std::size_t j = 0; j < kCount; ++j)
      expectedTimesN += std::llabs(static_cast<long long>(i) - static_cast<long long>(j)) *
                        studentMarginal[i] * referenceMarginal[j];
  if (n == 0 || expectedTimesN == 0)
    return std::nullopt;
  return 1.0 - static_cast<double>(observed) * static_cast<double>(n) /
                   static_cast<double>(expectedTimesN);
}

Agreement AgreementOf(const std::vector<ScorePair>& pairs) {
  Agreement agreement;
  for (const ScorePair& pair : pairs) {
    ++agreement.total;
    const int distance = std::abs(pair.student - pair.reference);
    if (distance == 0)
      ++agreement.exact;
    if (distance <= 1)
      ++agreement.withinOne;
  }
  return agreement;
}

}  // namespace training
