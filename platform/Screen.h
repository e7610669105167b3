#pragma once

// Facts about the screen that layout and colours depend on. Tests override them.
namespace platform {

// Width of the primary screen in pixels.
int ScreenWidth();
// Colour depth of the display in bits per pixel.
int DisplayBitsPerPixel();

// Overrides for tests; a value of 0 restores the real screen's.
void OverrideScreenWidth(int pixels);
void OverrideDisplayBitsPerPixel(int bits);

}  // namespace platform
