#pragma once

#include <cstdint>

// A colour in the toolkit encoding: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour RgbColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}

inline constexpr Colour kBlack = RgbColour(0, 0, 0);
inline constexpr Colour kWhite = RgbColour(255, 255, 255);

// The edges of a raised or lowered control: the lit side and the shaded side.
inline constexpr Colour kBevelLight = kWhite;
inline constexpr Colour kBevelShadow = RgbColour(128, 128, 128);
// The background of the hint pop-ups, and of the explanation box that shows like one.
inline constexpr Colour kHintBackground = RgbColour(255, 255, 128);

// How a brush fills: solid, not at all, or one of the hatch patterns.
enum class BrushKind { Solid, Clear, Horizontal, Cross, DiagCross, BDiagonal, FDiagonal, Vertical };
