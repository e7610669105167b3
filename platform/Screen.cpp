#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
int screenWidthOverride = 0;
int bitsPerPixelOverride = 0;
}  // namespace

int ScreenWidth() {
  if (screenWidthOverride > 0)
    return screenWidthOverride;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 1024;
}

int DisplayBitsPerPixel() {
  if (bitsPerPixelOverride > 0)
    return bitsPerPixelOverride;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 24;
}

void OverrideScreenWidth(int pixels) {
  screenWidthOverride = pixels;
}
void OverrideDisplayBitsPerPixel(int bits) {
  bitsPerPixelOverride = bits;
}

}  // namespace platform
