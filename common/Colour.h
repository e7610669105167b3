#pragma once

#include <cstdint>

// A colour in the toolkit encoding: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour RgbColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}

inline constexpr Colour kBlack = RgbColour(0, 0, 0);
inline constexpr Colour kWhite = RgbColour(255, 255, 255);

// How a brush fills: solid, not at all, or one of the hatch patterns.
enum class BrushKind { Solid, Clear, Horizontal, Cross, DiagCross, BDiagonal, FDiagonal, Vertical };
