/*
 * Turns a count of wrong tries into a deadline; nothing here sleeps or refuses a try, WaitLeft
 * only reports.
 */
#include "records/UnlockWait.h"

#include <utility>

namespace records {

std::chrono::seconds WaitAfterFailures(int failures) {
  if (failures <= kFreeUnlockFailures)
    return std::chrono::seconds{0};
  std::chrono::seconds wait{5};
  // Stopping at the cap prevents overflow; 11 failures double 5 s six times to 320, cut to 300
  // below.
  for (int extra = failures - kFreeUnlockFailures - 1; extra > 0 && wait < kLongestUnlockWait;
       --extra)
    wait *= 2;
  return wait < kLongestUnlockWait ? wait : kLongestUnlockWait;
}

UnlockTries::UnlockTries(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

void UnlockTries::Failed() {
  ++failures_;
  notBefore_ = now_() + WaitAfterFailures(failures_);
}

void UnlockTries::Succeeded() {
  failures_ = 0;
  notBefore_ = Clock::time_point{};
}

std::chrono::seconds UnlockTries::WaitLeft() const {
  const Clock::duration left = notBefore_ - now_();
  if (left <= Clock::duration::zero())
    return std::chrono::seconds{0};
  // Truncated, a last 200 ms would read as zero, which means no wait.
  return std::chrono::ceil<std::chrono::seconds>(left);
}

}  // namespace records
