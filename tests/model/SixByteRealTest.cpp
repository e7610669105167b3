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
      {8 - std::ldexp(1.0L, -58), 8.0L},            // just below a power of two
      {8 - std::ldexp(1.0L, -30) - std::ldexp(1.0L, -40), 8 - std::ldexp(1.0L, -30)},
      {8 + std::ldexp(1.0L, -58), 8.0L},  // just above a power of two
      {-(1 + std::ldexp(1.0L, -63)), -1.0L},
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

namespace {

// Rounding written the slow, obvious way: scale the mantissa to 40 integer bits, add one half,
// truncate.
long double ReferenceRound(long double value) {
  if (value == 0)
    return 0;
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);
  const long double scaled = std::floor(std::ldexp(fraction, 40) + 0.5L);
  const long double magnitude = std::ldexp(scaled, exponent - 40);
  return value < 0 ? -magnitude : magnitude;
}

TEST(SixByteReal, AgreesWithAReferenceRoundingAroundTiesAndPowersOfTwo) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t r = next();
    const int exponent = static_cast<int>(r % 40) - 20;
    long double v;
    switch (i % 4) {
      case 0:  // anywhere in the binade
        v = std::ldexp(1.0L + static_cast<long double>(next() >> 11) / 9007199254740992.0L,
                       exponent);
        break;
      case 1:  // a tie, or one unit of the 64-bit mantissa either side of it
        v = std::ldexp(1.0L + static_cast<long double>(next() >> 24) / 1099511627776.0L +
                           std::ldexp(1.0L, -40) + std::ldexp(1.0L, -63) * (int(r >> 40 & 3) - 1),
                       exponent);
        break;
      case 2:  // just below a power of two
        v = std::ldexp(1.0L, exponent) - std::ldexp(1.0L, exponent - 64 + int(r >> 40 & 31));
        break;
      default:  // just above a power of two
        v = std::ldexp(1.0L, exponent) + std::ldexp(1.0L, exponent - 63 + int(r >> 40 & 31));
        break;
    }
    if (r & 1)
      v = -v;
    ASSERT_EQ(SixByteReal::Round(v).Extended(), ReferenceRound(v)) << i;
  }
}

}  // namespace
