// The wait after wrong passphrases: the rule's table, and the tries of a run on a clock the test
// moves.
#include <gtest/gtest.h>

#include <chrono>

#include "records/UnlockWait.h"

namespace {

using std::chrono::seconds;

TEST(UnlockWaitTest, NoneForFourThenDoublingFromFiveSecondsToTheCap) {
  const struct {
    int failures;
    seconds wait;
  } cases[] = {
      {-1, seconds{0}},   {0, seconds{0}},    {4, seconds{0}},    {5, seconds{5}},
      {6, seconds{10}},   {7, seconds{20}},   {8, seconds{40}},   {9, seconds{80}},
      {10, seconds{160}}, {11, seconds{300}}, {12, seconds{300}}, {1000000, seconds{300}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(records::WaitAfterFailures(c.failures), c.wait) << c.failures << " failures";
}

TEST(UnlockWaitTest, TheWaitRunsOnTheClockAndASuccessEndsIt) {
  records::UnlockTries::Clock::time_point now{};
  records::UnlockTries tries([&now] { return now; });
  for (int k = 0; k < 4; ++k)
    tries.Failed();
  EXPECT_EQ(tries.WaitLeft(), seconds{0});
  tries.Failed();
  EXPECT_EQ(tries.Failures(), 5);
  EXPECT_EQ(tries.WaitLeft(), seconds{5});
  now += std::chrono::milliseconds{4100};  // a part of a second left counts as a second
  EXPECT_EQ(tries.WaitLeft(), seconds{1});
  now += seconds{1};
  EXPECT_EQ(tries.WaitLeft(), seconds{0});
  tries.Failed();
  EXPECT_EQ(tries.WaitLeft(), seconds{10});
  tries.Succeeded();
  EXPECT_EQ(tries.WaitLeft(), seconds{0});
  tries.Failed();
  EXPECT_EQ(tries.WaitLeft(), seconds{0}) << "the count starts again after the record opened";
}

}  // namespace
