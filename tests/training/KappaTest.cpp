// The agreement and the linear-weighted kappa: hand-worked examples, the values of a standard
// implementation, and the undefined cases.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "training/Kappa.h"

namespace {

using training::ScorePair;

std::vector<ScorePair> Pairs(const std::vector<int>& student, const std::vector<int>& reference) {
  std::vector<ScorePair> pairs;
  for (std::size_t i = 0; i < student.size() && i < reference.size(); ++i)
    pairs.push_back({student[i], reference[i]});
  return pairs;
}

TEST(KappaTest, HandWorkedExamples) {
  // Student 0 1 2 3 1, reference 0 1 2 2 2: the weighted disagreements |s - r| sum to 2 (the
  // last two pairs). Marginals: student {0:1, 1:2, 2:1, 3:1}, reference {0:1, 1:1, 2:3}; the
  // chance table's weighted sum, sum |i - j| s_i r_j, by student row: 0 + 1 + 6 = 7,
  // 2 + 0 + 6 = 8, 2 + 1 + 0 = 3, 3 + 2 + 3 = 8, together 26 (over n = 5). Kappa
  // 1 - (2 / 5) / (26 / 25) = 1 - 10 / 26 = 8 / 13.
  EXPECT_DOUBLE_EQ(*training::LinearWeightedKappa(Pairs({0, 1, 2, 3, 1}, {0, 1, 2, 2, 2})),
                   8.0 / 13.0);
  // Perfect agreement is 1. The mirror image of 0 1 2 3: disagreements 3 + 1 + 1 + 3 = 8, the
  // chance table's sum over every pair of scores |i - j| = 20 (over n = 4): 1 - 8 * 4 / 20.
  EXPECT_DOUBLE_EQ(*training::LinearWeightedKappa(Pairs({0, 1, 2, 3}, {0, 1, 2, 3})), 1.0);
  EXPECT_DOUBLE_EQ(*training::LinearWeightedKappa(Pairs({3, 2, 1, 0}, {0, 1, 2, 3})), -0.6);
  // One rater constant, the other not: defined, and no better than chance.
  EXPECT_DOUBLE_EQ(*training::LinearWeightedKappa(Pairs({1, 1, 1, 1}, {0, 1, 2, 1})), 0.0);
}

TEST(KappaTest, UndefinedWhereTheExpectedDisagreementIsNil) {
  EXPECT_EQ(training::LinearWeightedKappa({}), std::nullopt);
  EXPECT_EQ(training::LinearWeightedKappa(Pairs({2, 2, 2}, {2, 2, 2})), std::nullopt);
  EXPECT_EQ(training::LinearWeightedKappa(Pairs({0}, {0})), std::nullopt);
  // Out-of-range scores are left out: what is left is one category.
  EXPECT_EQ(training::LinearWeightedKappa(Pairs({1, 9, 1}, {1, 0, 1})), std::nullopt);
}

TEST(KappaTest, AgreesWithTheStandardImplementationsValues) {
  std::ifstream in(ODONTORISCO_TRAINING_FIXTURES "/kappa_sklearn.txt");
  ASSERT_TRUE(in) << "fixture missing";
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#')
      continue;
    const std::size_t first = line.find(" | ");
    const std::size_t second = line.find(" | ", first + 3);
    ASSERT_NE(second, std::string::npos) << line;
    const auto numbers = [](const std::string& text) {
      std::istringstream words(text);
      std::vector<int> values;
      for (int value = 0; words >> value;)
        values.push_back(value);
      return values;
    };
    const std::vector<int> student = numbers(line.substr(0, first));
    const std::vector<int> reference = numbers(line.substr(first + 3, second - first - 3));
    ASSERT_EQ(student.size(), reference.size()) << line;
    const std::string expected = line.substr(second + 3);
    const std::optional<double> kappa = training::LinearWeightedKappa(Pairs(student, reference));
    if (expected == "indefinido") {
      EXPECT_EQ(kappa, std::nullopt) << line;
    } else {
      ASSERT_TRUE(kappa) << line;
      EXPECT_NEAR(*kappa, std::stod(expected), 1e-12) << line;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(KappaTest, ExactAndWithinOne) {
  const training::Agreement a = training::AgreementOf(Pairs({0, 1, 3, 2, 0}, {0, 2, 1, 2, 3}));
  EXPECT_EQ(a.exact, 2);
  EXPECT_EQ(a.withinOne, 3);
  EXPECT_EQ(a.total, 5);
}

}  // namespace
