#include <gtest/gtest.h>

#include <cmath>

#include "model/ComputeSectors.h"
#include "model/SixByteReal.h"

namespace {

using Bytes = SixByteReal::Bytes;

TEST(SixByteReal, FallbackConstantsAreTheGivenBytesAndTheRoundedDecimals) {
  EXPECT_EQ(RiskModel::ThreeTenths().ToBytes(), (Bytes{0x7F, 0x9A, 0x99, 0x99, 0x99, 0x19}));
  EXPECT_EQ(RiskModel::OneTenth().ToBytes(), (Bytes{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
  EXPECT_EQ(SixByteReal::Round(0.3L), RiskModel::ThreeTenths());
  EXPECT_EQ(SixByteReal::Round(0.1L), RiskModel::OneTenth());
  EXPECT_NEAR(RiskModel::ThreeTenths().ToDouble(), 0.3, 1e-12);
}

TEST(SixByteReal, BytesHoldBiasedExponentFractionAndSign) {
  struct Case {
    long double value;
    Bytes bytes;
  };
  const Case cases[] = {
      {0.0L, {0, 0, 0, 0, 0, 0}},        {1.0L, {0x81, 0, 0, 0, 0, 0x00}},
      {-1.0L, {0x81, 0, 0, 0, 0, 0x80}}, {10.0L, {0x84, 0, 0, 0, 0, 0x20}},   // 1.25 * 2^3
      {-0.5L, {0x80, 0, 0, 0, 0, 0x80}}, {100.0L, {0x87, 0, 0, 0, 0, 0x48}},  // 1.5625 * 2^6
  };
  for (const Case& c : cases) {
    const SixByteReal r = SixByteReal::Round(c.value);
    EXPECT_EQ(r.ToBytes(), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(SixByteReal::FromBytes(c.bytes), r) << static_cast<double>(c.value);
    EXPECT_EQ(r.ToDouble(), static_cast<double>(c.value));
  }
}

TEST(SixByteReal, RoundsByAddingTheFirstDroppedBit) {
  const long double ulp = std::ldexp(1.0L, -39);  // one unit of the 40-bit mantissa at 1.x
  struct Case {
    long double in;
    long double out;
  };
  const Case cases[] = {
      {1 + ulp / 2, 1 + ulp},                       // exact half goes up in magnitude
      {-(1 + ulp / 2), -(1 + ulp)},                 // ... also for negative values
      {1 + ulp / 2 - std::ldexp(1.0L, -62), 1.0L},  // below half goes down
      {1 + ulp + ulp / 2, 1 + 2 * ulp},             // half above an odd unit: still up
      {2 - std::ldexp(1.0L, -41), 2.0L},            // carry into the next binade
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SixByteReal::Round(c.in).Extended(), c.out) << static_cast<double>(c.in);
  }
}

TEST(SixByteReal, RoundTripsRandomValuesThroughItsBytes) {
  unsigned state = 12345;
  for (int i = 0; i < 2000; ++i) {
    state = state * 1103515245u + 12345u;
    const long double v = std::ldexp(static_cast<long double>(state) / 4294967296.0L + 0.5L,
                                     static_cast<int>(state % 60) - 30);
    const SixByteReal r = SixByteReal::Round(i % 2 ? -v : v);
    EXPECT_EQ(SixByteReal::FromBytes(r.ToBytes()), r);
    EXPECT_LE(std::fabs(r.Extended() - (i % 2 ? -v : v)), std::ldexp(std::fabs(v), -40));
  }
}

}  // namespace
