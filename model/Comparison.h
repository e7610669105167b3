#pragma once

#include <array>
#include <optional>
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

// How one score text moved to another; NotComparable when either is not given.
ScoreTrend TrendOf(std::string_view then, std::string_view now);

// Whether a sector's change is an improvement: the chance to avoid new cavities rising, or a
// risk sector shrinking. Nothing for no change.
std::optional<bool> Improves(Sector sector, long long points);

}  // namespace RiskModel
