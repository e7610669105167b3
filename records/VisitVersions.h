#pragma once

#include <optional>
#include <vector>

#include "records/Record.h"

// How the stored versions of a patient's visits make their history: each visit is a chain of
// versions, from the one first stored through each correction (which names the version it
// corrects) to the latest. Standard library only.
namespace records {

// Where a visit (at its latest version) stands in a patient's history: by its day, visits of one
// day in the order their latest versions were stored. The last is the patient's latest visit.
struct VisitOrder {
  Day day;
  StoredAt storedAt = 0;
  VisitKey key = 0;
  friend auto operator<=>(const VisitOrder&, const VisitOrder&) = default;
};
VisitOrder OrderOf(const StoredVisit& version);

// The patient's visits at their latest versions, in their order (VisitOrder), from every version
// of them in any order.
std::vector<HistoryEntry> HistoryOf(const std::vector<StoredVisit>& versions);

// Every version of the visit `anyVersion` is a version of, first to latest; empty when it is
// none of them.
std::vector<StoredVisit> ChainOf(const std::vector<StoredVisit>& versions, VisitKey anyVersion);

}  // namespace records
