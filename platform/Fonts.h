#pragma once

#include <QFont>

namespace platform {

// Maps the historical face names the windows and the report use ("MS Sans Serif", "System",
// "Times New Roman") to the installed Liberation faces, so text measures alike on every machine.
// Call once, after the QApplication exists and before any window is built.
void InstallFontSubstitutions();

// A font of the given face with its character height in pixels, as the windows' layouts are
// designed (96 pixels per inch). A historical face name gives its installed substitute.
QFont PixelFont(const char* family, int pixels, bool bold = false);

}  // namespace platform
