#pragma once

#include <optional>
#include <vector>

// Agreement between a student's scores and the reference scores.
namespace training {

// One score of the student beside the reference's score of the same factor of the same case.
struct ScorePair {
  int student = 0;
  int reference = 0;
};

// The categories of the scores: 0..3, the widest scale of the factors.
inline constexpr int kScoreCategories = 4;

// Cohen's kappa with linear weights over the categories 0..3 (the weight of a disagreement is
// the distance between the two scores): 1 - sum(w * observed) / sum(w * expected), the expected
// table from the two raters' marginals. Nothing (undefined) when there are no pairs or the
// expected disagreement is nil, as when both raters gave one and the same score throughout.
// Pairs with a score outside 0..3 are left out.
std::optional<double> LinearWeightedKappa(const std::vector<ScorePair>& pairs);

struct Agreement {
  int exact = 0;      // pairs with the same score
  int withinOne = 0;  // pairs whose scores differ by at most one
  int total = 0;
};
Agreement AgreementOf(const std::vector<ScorePair>& pairs);

}  // namespace training
