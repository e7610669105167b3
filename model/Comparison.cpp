#include "model/Comparison.h"

#include <cstdio>

#include "common/Rounding.h"
#include "model/ScoreText.h"

namespace RiskModel {

ScoreTrend TrendOf(std::string_view then, std::string_view now) {
  const std::optional<int> before = ReadWholeNumber(then);
  const std::optional<int> after = ReadWholeNumber(now);
  if (!before || !after)
    return ScoreTrend::NotComparable;
  if (*after < *before)
    return ScoreTrend::Better;
  if (*after > *before)
    return ScoreTrend::Worse;
  return ScoreTrend::Same;
}

std::optional<bool> Improves(Sector sector, long long points) {
  if (points == 0)
    return std::nullopt;
  return sector == Sector::Chance ? points > 0 : points < 0;
}

std::string DateText(const std::chrono::year_month_day& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return text;
}

std::string PointsText(long long points) {
  char text[32];
  std::snprintf(text, sizeof text, "%+lld p.p.", points);
  // No sign for no change.
  return points == 0 ? std::string("0 p.p.") : std::string(text);
}

std::string ChangeText(Sector sector, long long points) {
  const std::optional<bool> improves = Improves(sector, points);
  if (!improves)
    return PointsText(points);
  return PointsText(points) + (*improves ? " (melhora)" : " (piora)");
}

std::string_view TrendWord(ScoreTrend trend) {
  switch (trend) {
    case ScoreTrend::Better:
      return "melhor";
    case ScoreTrend::Worse:
      return "pior";
    case ScoreTrend::Same:
      return "igual";
    case ScoreTrend::NotComparable:
      break;
  }
  return "—";
}

std::optional<Comparison> Compare(const Assessment& then, const Assessment& now) {
  const std::optional<SectorResult> before = ResultOf(then);
  const std::optional<SectorResult> after = ResultOf(now);
  if (!before || !after)
    return std::nullopt;
  Comparison comparison;
  const std::array<double, kSectorCount> was = PercentsBySector(*before);
  const std::array<double, kSectorCount> is = PercentsBySector(*after);
  for (std::size_t i = 0; i < was.size(); ++i) {
    SectorChange& change = comparison.sector[i];
    change.then = RoundHalfEven(was[i]);
    change.now = RoundHalfEven(is[i]);
    change.points = change.now - change.then;
  }
  for (std::size_t k = 0; k < comparison.factor.size(); ++k)
    comparison.factor[k] = TrendOf(then.scores[k], now.scores[k]);
  return comparison;
}

InDateOrder OrderedByDate(const Assessment& previous, const Assessment& current) {
  if (std::chrono::sys_days{previous.date} > std::chrono::sys_days{current.date})
    return {current, previous, true};
  return {previous, current, false};
}

}  // namespace RiskModel
