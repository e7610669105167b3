#include "records/VisitVersions.h"

#include <algorithm>
#include <unordered_map>

namespace records {
namespace {

struct Chains {
  std::unordered_map<VisitKey, const StoredVisit*> byKey;
  std::unordered_map<VisitKey, const StoredVisit*> correctionOf;  // version -> its correction

  explicit Chains(const std::vector<StoredVisit>& versions) {
    for (const StoredVisit& version : versions) {
      byKey.emplace(version.key, &version);
      if (version.corrects)
        correctionOf.emplace(*version.corrects, &version);
    }
  }
  // A chain starts at a version that corrects none of those given.
  bool Starts(const StoredVisit& version) const {
    return !version.corrects || !byKey.contains(*version.corrects);
  }
  // The chain from its first version; a loop (which only an altered database could hold) ends
  // where it would come round again.
  std::vector<const StoredVisit*> From(const StoredVisit& first) const {
    std::vector<const StoredVisit*> chain{&first};
    for (auto next = correctionOf.find(first.key);
         next != correctionOf.end() && chain.size() <= byKey.size();
         next = correctionOf.find(next->second->key))
      chain.push_back(next->second);
    return chain;
  }
};

}  // namespace

VisitOrder OrderOf(const StoredVisit& version) {
  return VisitOrder{version.visit.assessment.date, version.storedAt, version.key};
}

std::vector<HistoryEntry> HistoryOf(const std::vector<StoredVisit>& versions) {
  const Chains chains(versions);
  std::vector<HistoryEntry> history;
  for (const StoredVisit& version : versions) {
    if (!chains.Starts(version))
      continue;
    const std::vector<const StoredVisit*> chain = chains.From(version);
    history.push_back(HistoryEntry{*chain.back(), version.key, static_cast<int>(chain.size())});
  }
  std::sort(history.begin(), history.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
    return OrderOf(a.latest) < OrderOf(b.latest);
  });
  return history;
}

std::vector<StoredVisit> ChainOf(const std::vector<StoredVisit>& versions, VisitKey anyVersion) {
  const Chains chains(versions);
  const auto found = chains.byKey.find(anyVersion);
  if (found == chains.byKey.end())
    return {};
  const StoredVisit* first = found->second;
  for (std::size_t steps = 0; first->corrects && steps < versions.size(); ++steps) {
    const auto corrected = chains.byKey.find(*first->corrects);
    if (corrected == chains.byKey.end())
      break;
    first = corrected->second;
  }
  std::vector<StoredVisit> chain;
  for (const StoredVisit* version : chains.From(*first))
    chain.push_back(*version);
  return chain;
}

}  // namespace records
