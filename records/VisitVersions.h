#pragma once

#include <optional>
#include <vector>

#include "records/Record.h"

// How the stored versions of a patient's visits make their history: each visit is a chain of
// versions, from the one first stored through each correction (which names the version it
// corrects) to the latest. Standard library only.
namespace records {

// The patient's visits at their latest versions, in the order of their days (visits of one day
// in the order they were first stored), from every version of them in any order.
std::vector<HistoryEntry> HistoryOf(const std::vector<StoredVisit>& versions);

// Every version of the visit `anyVersion` is a version of, first to latest; empty when it is
// none of them.
std::vector<StoredVisit> ChainOf(const std::vector<StoredVisit>& versions, VisitKey anyVersion);

}  // namespace records
