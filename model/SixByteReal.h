#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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

  // Rounds the result of one double operation (sum, difference, product or quotient of doubles)
  // to the same value Round gives for that operation in long double, from the operation's double
  // result alone; nothing when that double is a half-way point of the format, zero, tiny or not
  // finite, where the long double result must decide. This is exact: the half-way points lie on
  // both grids, so a double nearest the exact result that is not one of them has the exact
  // result, and so the long double nearest it, strictly on its side of every half-way point.
  static std::optional<SixByteReal> RoundOfDouble(double nearest) {
    const auto bits = std::bit_cast<std::uint64_t>(nearest);
    const unsigned exponent = (bits >> 52) & 0x7ff;
    if (exponent == 0 || exponent == 0x7ff || (bits & kDroppedMask) == kHalf)
      return std::nullopt;
    return SixByteReal(std::bit_cast<double>((bits + kHalf) & ~kDroppedMask));
  }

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
  // The bits of a double's mantissa below the format's, and the first of them.
  static constexpr int kDropped = 52 - (kMantissaBits - 1);
  static constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  static constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDropped) - 1;

  // Rounds through the nearest double, then from its 53-bit mantissa to 40 bits by integer
  // operations on its bits. This is exact: rounding to 53 bits moves the value by at most half a
  // 53-bit unit and never past a point of the 53-bit grid, and every 40-bit point and every
  // 40-bit half-way point lies on that grid. So the first dropped bit of the double is the first
  // dropped bit of the value, except when the double landed exactly on a half-way point from
  // below: the value itself lay below the half and rounds down. Adding the first dropped bit to
  // the double's bits carries into the exponent by itself when the mantissa overflows (and into
  // infinity past the largest double).
  static double RoundToDouble(long double value) {
    const double nearest = static_cast<double>(value);
    const auto bits = std::bit_cast<std::uint64_t>(nearest);
    const unsigned exponent = (bits >> 52) & 0x7ff;
    if (exponent == 0 || exponent == 0x7ff)
      return nearest;  // zero, tiny or not finite: far outside the model's range
    const bool roundedUpOntoHalf =
        (bits & kDroppedMask) == kHalf && std::fabs(value) < std::fabs(nearest);
    const std::uint64_t rounded = roundedUpOntoHalf ? bits : bits + kHalf;
    return std::bit_cast<double>(rounded & ~kDroppedMask);
  }

  explicit constexpr SixByteReal(double exact) : value_(exact) {}
  double value_ = 0.0;
};
