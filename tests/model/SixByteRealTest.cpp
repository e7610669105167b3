#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "model/ComputeSectors.h"
#include "model/SixByteReal.h"

#include "ModelTestSupport.h"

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
  model_test::XorShift next(0x9E3779B97F4A7C15u);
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

#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
namespace {

// The rounding as it was first written, on the x87 format itself: add the first dropped bit to
// the 64-bit mantissa, carry into the exponent, and keep zero, tiny and non-finite values as
// their nearest double. Any other rounding must give the same bits for every value.
double MantissaRound(long double value) {
  std::uint64_t mantissa;
  std::memcpy(&mantissa, &value, 8);
  const double nearest = static_cast<double>(value);
  const auto nearestBits = std::bit_cast<std::uint64_t>(nearest);
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
  int exponent = static_cast<int>((nearestBits >> 52) & 0x7ff);
  if (exponent == 0 || exponent == 0x7ff)
    return nearest;
  if ((nearestBits & kFractionMask) == 0 && (mantissa >> 62) == 3)
    --exponent;
  std::uint64_t rounded = mantissa + (std::uint64_t{1} << 23);
  if (rounded < mantissa) {
    rounded = std::uint64_t{1} << 63;
    ++exponent;
  }
  const std::uint64_t fraction = ((rounded << 1) >> 25) << 13;
  const std::uint64_t sign = nearestBits & (std::uint64_t{1} << 63);
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent) << 52) | fraction);
}

// An x87 value from its parts: the 64-bit mantissa with its integer bit, and the biased exponent.
long double Extended(bool negative, int exponent, std::uint64_t mantissa) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &mantissa, 8);
  const auto top = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
  std::memcpy(bytes + 8, &top, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

TEST(SixByteReal, RoundsEveryValueToTheSameBitsAsTheMantissaRounding) {
  constexpr int kBias = 16383;                   // x87 exponent bias
  constexpr int kDoubleLow = kBias - 1022 - 60;  // well below the smallest normal double
  constexpr int kDoubleHigh = kBias + 1023 + 4;  // above the largest double
  constexpr std::uint64_t kOne = std::uint64_t{1} << 63;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 23;  // the first dropped bit
  constexpr std::uint64_t kDropped = (std::uint64_t{1} << 24) - 1;
  model_test::XorShift next(0x2545F4914F6CDD1Du);
  const auto check = [](long double v) {
    const double expected = MantissaRound(v);
    const double actual = SixByteReal::Round(v).ToDouble();
    ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << std::hexfloat << static_cast<double>(v);
  };
  for (int i = 0; i < 400000; ++i) {
    const std::uint64_t r = next();
    const bool negative = r & 1;
    // Exponents across and beyond the range of doubles, with the edges ten times as often.
    int exponent;
    switch (r >> 1 & 7) {
      case 0:
        exponent = kBias - 1022 - 2 + static_cast<int>(r >> 8 & 3);  // around the smallest normal
        break;
      case 1:
        exponent = kBias + 1023 - 1 + static_cast<int>(r >> 8 & 3);  // around the largest double
        break;
      case 2:
        exponent = kBias - 30 + static_cast<int>(r >> 8 & 63);  // the model's range
        break;
      default:
        exponent = kDoubleLow + static_cast<int>((r >> 8) % (kDoubleHigh - kDoubleLow));
    }
    const std::uint64_t bits = next() | kOne;
    std::uint64_t mantissa;
    switch (r >> 4 & 7) {
      case 0:  // an exact tie
        mantissa = (bits & ~kDropped) | kHalf;
        break;
      case 1:  // one unit of the 64-bit mantissa either side of a tie
        mantissa = ((bits & ~kDropped) | kHalf) + ((r >> 12 & 1) ? 1 : -1);
        break;
      case 2:  // below a tie by less than half a unit of a double, which rounds onto the tie
        mantissa = ((bits & ~kDropped) | kHalf) - 1 - (r >> 12 & 0x3ff);
        break;
      case 3:  // every dropped bit set, or all dropped and mantissa bits: carries
        mantissa = (r >> 12 & 1) ? ~std::uint64_t{0} : (bits | kDropped);
        break;
      case 4:  // a whole 40-bit value, or one unit above it
        mantissa = (bits & ~kDropped) + (r >> 12 & 1);
        break;
      default:
        mantissa = bits;
    }
    check(Extended(negative, exponent, mantissa));
    if (HasFailure())
      return;  // one value is enough to show
  }
  for (const long double v :
       {0.0L, -0.0L, static_cast<long double>(DBL_MIN), static_cast<long double>(DBL_MAX),
        static_cast<long double>(DBL_TRUE_MIN), LDBL_MIN, LDBL_MAX, -LDBL_MAX, HUGE_VALL,
        -HUGE_VALL}) {
    check(v);
  }
}

}  // namespace
#endif

namespace {

// Rounding one double operation from its double result must give Round's bits for the same
// operation in long double, or leave it to Round. The operands are six-byte values, as the model
// gives them, and half-way points with a small second operand, whose sums and differences fall on
// and a few 64-bit units around the half-way point.
TEST(SixByteReal, RoundsADoubleOperationAsTheLongDoubleOperation) {
  model_test::XorShift next(0xD1B54A32D192ED03u);
  const auto stored = [&next] {
    const std::uint64_t r = next();
    const long double v = std::ldexp(1.0L + static_cast<long double>(r >> 24) / 1099511627776.0L,
                                     static_cast<int>(r % 80) - 40);
    return SixByteReal::Round(r >> 23 & 1 ? -v : v).ToDouble();
  };
  int decided = 0, leftToRound = 0;
  for (int i = 0; i < 300000; ++i) {
    double a = stored();
    double b = stored();
    if (i % 2) {
      int exponent = 0;
      std::frexp(a, &exponent);
      a += std::ldexp(1.0, exponent - 41);  // half a unit of the format above a
      b = std::ldexp(1.0 + static_cast<double>(next() % 64) / 64,
                     exponent - 45 - static_cast<int>(next() % 24));
    }
    const long double ea = a, eb = b;
    const struct {
      double nearest;
      long double extended;
    } operations[] = {
        {a + b, ea + eb}, {a - b, ea - eb}, {a * b, ea * eb}, {a * 100 / b, ea * 100 / eb}};
    for (const auto& op : operations) {
      const std::optional<SixByteReal> rounded = SixByteReal::RoundOfDouble(op.nearest);
      if (!rounded) {
        ++leftToRound;
        continue;
      }
      ++decided;
      ASSERT_EQ(std::bit_cast<std::uint64_t>(rounded->ToDouble()),
                std::bit_cast<std::uint64_t>(SixByteReal::Round(op.extended).ToDouble()))
          << std::hexfloat << a << " " << b << " " << op.nearest;
    }
  }
  EXPECT_GT(leftToRound, 10000);  // the half-way points were reached
  EXPECT_GT(decided, 1000000);
}

}  // namespace
