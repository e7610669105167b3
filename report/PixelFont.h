#pragma once

// Kept for the units that include it: the pixel-height font helper lives in platform/Fonts.h.
#include "platform/Fonts.h"

using platform::PixelFont;
