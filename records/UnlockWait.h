#pragma once

#include <chrono>
#include <functional>

// How long the record makes the user wait after wrong passphrases. Standard library only.
namespace records {

// The wrong tries in a run that cost nothing; the next wrong one starts the wait.
inline constexpr int kFreeUnlockFailures = 4;
// The longest wait, however many tries went wrong.
inline constexpr std::chrono::seconds kLongestUnlockWait{300};

// The wait before the next try after `failures` wrong tries in a run: none for the first four;
// 5 s after the fifth, doubled after each further one (10 s, 20 s, 40 s...), never more than
// kLongestUnlockWait.
std::chrono::seconds WaitAfterFailures(int failures);

// The wrong tries of a run and the time before which no further try is taken. The window that
// keeps the record open for the run keeps one, so that closing and opening the dialog again
// does not shorten the wait.
class UnlockTries {
 public:
  using Clock = std::chrono::steady_clock;

  explicit UnlockTries(std::function<Clock::time_point()> now = Clock::now);

  // A wrong passphrase or recovery key: the wait after it starts now.
  void Failed();
  // The record opened: the count starts again.
  void Succeeded();
  int Failures() const { return failures_; }
  // What is left of the wait, in whole seconds rounded up; zero when a try may be made now.
  std::chrono::seconds WaitLeft() const;

 private:
  std::function<Clock::time_point()> now_;
  int failures_ = 0;
  Clock::time_point notBefore_{};
};

}  // namespace records
