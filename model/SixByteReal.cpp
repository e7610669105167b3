#include "model/SixByteReal.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;

}  // namespace

SixByteReal SixByteReal::FromBytes(const Bytes& bytes) {
  if (bytes[0] == 0)
    return SixByteReal(0.0);
  // Bytes 1..5 hold the 39-bit fraction, least significant first; bit 7 of byte 5 is the sign.
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i)
    fraction = (fraction << 8) | bytes[i];
  const bool negative = (fraction >> kFractionBits) & 1;
  fraction &= (std::uint64_t{1} << kFractionBits) - 1;
  const std::uint64_t mantissa =
      fraction | (std::uint64_t{1} << kFractionBits);  // 1.f as a 40-bit integer
  const double magnitude =
      std::ldexp(static_cast<double>(mantissa), bytes[0] - kExponentBias - kFractionBits);
  return SixByteReal(negative ? -magnitude : magnitude);
}

SixByteReal::Bytes SixByteReal::ToBytes() const {
  Bytes bytes{};
  if (value_ == 0.0)
    return bytes;
  int exponent = 0;
  const double fraction =
      std::frexp(std::fabs(value_), &exponent);  // value = fraction * 2^exponent
  // 1.f * 2^(exponent - 1): the stored exponent is exponent - 1 + bias.
  bytes[0] = static_cast<std::uint8_t>(exponent - 1 + kExponentBias);
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kFractionBits + 1));
  mantissa &= (std::uint64_t{1} << kFractionBits) - 1;  // drop the implicit leading 1
  if (value_ < 0)
    mantissa |= std::uint64_t{1} << kFractionBits;
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(mantissa & 0xff);
    mantissa >>= 8;
  }
  return bytes;
}
