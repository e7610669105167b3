#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "model/Assessment.h"

// An assessment set beside an earlier one of the same patient: what changed in each sector and
// in each factor's score. Computed on the two values alone, never on the factor store.
namespace RiskModel {

// How a factor's score moved: a lower score is a lower risk.
enum class ScoreTrend { Better, Worse, Same, NotComparable };

struct SectorChange {
  long long then = 0;  // the rounded percentage, as the charts print it
  long long now = 0;
  long long points = 0;  // now - then, in percentage points of the rounded values
};

struct Comparison {
  std::array<SectorChange, kSectorCount> sector{};  // by IndexOf(Sector)
  std::array<ScoreTrend, kFactorCount> factor{};    // in factor order
};

// Nothing when either assessment computes no result.
std::optional<Comparison> Compare(const Assessment& then, const Assessment& now);

// The assessment opened to compare with and the current one, in the order of their days: the
// earlier is "then". `swapped` when the one opened to compare with is the later, which the
// comparison points out.
struct InDateOrder {
  Assessment then;
  Assessment now;
  bool swapped = false;
};
InDateOrder OrderedByDate(const Assessment& previous, const Assessment& current);

// How one score text moved to another; NotComparable when either is not given.
ScoreTrend TrendOf(std::string_view then, std::string_view now);

// Whether a sector's change is an improvement: the chance to avoid new cavities rising, or a
// risk sector shrinking. Nothing for no change.
std::optional<bool> Improves(Sector sector, long long points);

// The words of a comparison, one place for the window and the printed page.

// A day as the comparison prints it: "12/03/2026".
std::string DateText(const std::chrono::year_month_day& date);

// A change in percentage points with its sign: "+17 p.p.", "-3 p.p.", "0 p.p.".
std::string PointsText(long long points);

// A sector's change with the word for what it means: "+17 p.p. (melhora)" when the chance rises,
// "+4 p.p. (piora)" when a risk grows, "0 p.p." for no change.
std::string ChangeText(Sector sector, long long points);

// How a factor's score moved, in a word: "melhor", "pior", "igual", "—" when not comparable.
std::string_view TrendWord(ScoreTrend trend);

}  // namespace RiskModel
