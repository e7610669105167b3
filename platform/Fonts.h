#pragma once

namespace platform {

// Maps the historical face names the windows and the report use ("MS Sans Serif", "System",
// "Times New Roman") to the installed Liberation faces, so text measures alike on every machine.
// Call once, after the QApplication exists and before any window is built.
void InstallFontSubstitutions();

}  // namespace platform
