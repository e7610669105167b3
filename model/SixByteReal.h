#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// The real format of the risk model: six bytes holding an exponent byte biased by 129 (0 means
// the value 0), a 39-bit fraction with an implicit leading 1 (40-bit mantissa) and the sign in
// the top bit of the last byte. The model computes each step in long double (64-bit mantissa)
// and rounds the stored result to this format by adding the first dropped bit, which rounds
// halves away from zero.
//
// The value is kept as a double: every six-byte value is exactly representable in one.
class SixByteReal {
 public:
  using Bytes = std::array<std::uint8_t, 6>;  // exponent byte first

  constexpr SixByteReal() = default;

  // Rounds an extended-precision result to the six-byte format. Inline: the model rounds at the
  // end of every step.
  static SixByteReal Round(long double value) { return SixByteReal(RoundToDouble(value)); }

  // A whole number of magnitude below 2^40, which the format holds exactly.
  static constexpr SixByteReal Exact(int value) { return SixByteReal(value); }

  // Builds the value that six stored bytes hold.
  static SixByteReal FromBytes(const Bytes& bytes);
  Bytes ToBytes() const;

  // The stored value, exact in either type.
  long double Extended() const { return value_; }
  double ToDouble() const { return value_; }

  friend bool operator==(SixByteReal a, SixByteReal b) { return a.value_ == b.value_; }

 private:
  static constexpr int kMantissaBits = 40;

#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
  // x87 extended format: the low 8 bytes are the 64-bit mantissa with its explicit integer bit.
  // The sign and the exponent are read from the value converted to double instead of from the
  // top two bytes: both reads then come straight from a store of the same size, which keeps the
  // rounding cheap on the model's hot path. The rounded mantissa fits a double, so the result is
  // assembled directly as a double's bits.
  static double RoundToDouble(long double value) {
    static_assert(sizeof(long double) >= 10);
    std::uint64_t mantissa;
    std::memcpy(&mantissa, &value, 8);
    const double nearest = static_cast<double>(value);
    std::uint64_t nearestBits;
    std::memcpy(&nearestBits, &nearest, 8);
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
    int exponent = static_cast<int>((nearestBits >> 52) & 0x7ff);  // biased by 1023
    if (exponent == 0 || exponent == 0x7ff) {
      return nearest;  // zero, tiny or not finite: far outside the model's range
    }
    // Rounding to double may carry a value just below a power of two up to it (its mantissa is
    // then close to 2, not to 1); the value's own exponent is one less.
    if ((nearestBits & kFractionMask) == 0 && (mantissa >> 62) == 3)
      --exponent;
    constexpr int dropped = 64 - kMantissaBits;
    std::uint64_t rounded = mantissa + (std::uint64_t{1} << (dropped - 1));
    if (rounded < mantissa) {
      // Carried out of the top bit: the mantissa becomes 1.0, one binade up.
      rounded = std::uint64_t{1} << 63;
      ++exponent;
    }
    // Drop the explicit integer bit and keep the top 39 fraction bits as the double's fraction.
    const std::uint64_t fraction = ((rounded << 1) >> (dropped + 1)) << (52 - (kMantissaBits - 1));
    const std::uint64_t sign = nearestBits & (std::uint64_t{1} << 63);
    const std::uint64_t bits = sign | (static_cast<std::uint64_t>(exponent) << 52) | fraction;
    double result;
    std::memcpy(&result, &bits, 8);
    return result;
  }
#else
  static double RoundToDouble(long double value) {
    if (value == 0 || !std::isfinite(value))
      return value;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const long double scaled = std::floor(std::ldexp(fraction, kMantissaBits) + 0.5L);
    const long double magnitude = std::ldexp(scaled, exponent - kMantissaBits);
    return static_cast<double>(value < 0 ? -magnitude : magnitude);
  }
#endif

  explicit constexpr SixByteReal(double exact) : value_(exact) {}
  double value_ = 0.0;
};
