// The assessment value computes its result as the factor store computes the same inputs.
#include <gtest/gtest.h>

#include <optional>

#include "ModelTestSupport.h"
#include "model/Assessment.h"
#include "model/RiskModel.h"

namespace {

// The assessment of what the store holds, as the main window takes it.
RiskModel::Assessment StoredAssessment(const RiskModel::FactorStore& store) {
  RiskModel::Assessment assessment;
  for (std::uint8_t factor = 1; factor <= kFactorCount; ++factor)
    assessment.scores[factor - 1] = store.StoredScore(factor);
  assessment.country = store.CountryChoice();
  assessment.group = store.GroupChoice();
  return assessment;
}

TEST(AssessmentTest, ResultOfIsTheStoresResultAndNothingWhereTheStoreShowsNoChart) {
  const struct {
    const char* pattern;  // entry order, '_' not given
    std::uint8_t country, group;
  } cases[] = {
      {"1111111111", 1, 1}, {"21_2113311", 1, 3}, {"3233333323", 3, 2},
      {"000000___0", 2, 2}, {"11111____1", 1, 1},  // four not given: no chart
      {"1111111111", 1, 4},                        // the empty fourth item: no chart
      {"1111111111", 0, 1},                        // an edited box text: no chart
  };
  RiskModel::FactorStore store;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const std::uint8_t missing = model_test::EnterScores(store, c.pattern, c.country, c.group);
    const std::optional<RiskModel::SectorResult> result =
        RiskModel::ResultOf(StoredAssessment(store));
    ASSERT_EQ(result.has_value(), store.ChartShown(missing));
    if (!result)
      continue;
    // Bit for bit, every sector.
    EXPECT_EQ(RiskModel::PercentsBySector(*result), store.SectorPercents());
  }
}

}  // namespace
