#include <gtest/gtest.h>

#include "common/Rounding.h"
#include "model/Comparison.h"

namespace {

using RiskModel::ScoreTrend;

TEST(Comparison, ScoreTrendsReadALowerScoreAsBetter) {
  const struct {
    const char* then;
    const char* now;
    ScoreTrend trend;
  } cases[] = {{"2", "1", ScoreTrend::Better},
               {"0", "3", ScoreTrend::Worse},
               {"2", "2", ScoreTrend::Same},
               {" ", "1", ScoreTrend::NotComparable},
               {"1", " ", ScoreTrend::NotComparable}};
  for (const auto& c : cases)
    EXPECT_EQ(RiskModel::TrendOf(c.then, c.now), c.trend) << c.then << " -> " << c.now;
}

TEST(Comparison, TheChanceRisingAndARiskFallingAreImprovements) {
  EXPECT_EQ(RiskModel::Improves(Sector::Chance, 17), true);
  EXPECT_EQ(RiskModel::Improves(Sector::Chance, -2), false);
  EXPECT_EQ(RiskModel::Improves(Sector::Diet, -5), true);
  EXPECT_EQ(RiskModel::Improves(Sector::Bacteria, 3), false);
  EXPECT_EQ(RiskModel::Improves(Sector::Chance, 0), std::nullopt);
}

TEST(Comparison, WordsCarrySignDirectionAndPaddedDate) {
  const struct {
    Sector sector;
    long long points;
    const char* text;
  } cases[] = {{Sector::Chance, 17, "+17 p.p. (melhora)"},
               {Sector::Chance, -2, "-2 p.p. (piora)"},
               {Sector::Diet, -5, "-5 p.p. (melhora)"},
               {Sector::Bacteria, 3, "+3 p.p. (piora)"},
               {Sector::Circumstances, 0, "0 p.p."}};
  for (const auto& c : cases)
    EXPECT_EQ(RiskModel::ChangeText(c.sector, c.points), c.text);
  EXPECT_EQ(RiskModel::TrendWord(ScoreTrend::Better), "melhor");
  EXPECT_EQ(RiskModel::TrendWord(ScoreTrend::NotComparable), "—");
  using namespace std::chrono;
  EXPECT_EQ(RiskModel::DateText(year_month_day{year{2026}, month{3}, day{5}}), "05/03/2026");
}

TEST(Comparison, ChangesAreBetweenTheRoundedPercentagesOfBothResults) {
  RiskModel::Assessment then;
  then.scores = {"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"};
  then.country = 1;
  then.group = 1;
  RiskModel::Assessment now = then;
  now.scores = {"3", "1", "0", "2", "1", "2", "0", " ", " ", "1"};
  const auto comparison = RiskModel::Compare(then, now);
  ASSERT_TRUE(comparison);
  const auto before = RiskModel::PercentsBySector(*RiskModel::ResultOf(then));
  const auto after = RiskModel::PercentsBySector(*RiskModel::ResultOf(now));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(comparison->sector[i].then, RoundHalfEven(before[i]));
    EXPECT_EQ(comparison->sector[i].now, RoundHalfEven(after[i]));
    EXPECT_EQ(comparison->sector[i].points, RoundHalfEven(after[i]) - RoundHalfEven(before[i]));
  }
  EXPECT_EQ(comparison->factor[0], ScoreTrend::Worse);
  EXPECT_EQ(comparison->factor[2], ScoreTrend::Better);
  EXPECT_EQ(comparison->factor[1], ScoreTrend::Same);

  RiskModel::Assessment none = then;
  none.country = 0;
  EXPECT_FALSE(RiskModel::Compare(none, now));
}

}  // namespace
