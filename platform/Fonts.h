#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The historical face names the windows and the documents ask for, each spelled here once.
inline constexpr const char* kSansFace = "MS Sans Serif";
inline constexpr const char* kSystemFace = "System";
inline constexpr const char* kSerifFace = "Times New Roman";
// The report's legend and table ask for the serif face in lower case, and a recorded drawing
// keeps the name as asked.
inline constexpr const char* kSerifFaceLowerCase = "times new roman";
// The fixed-width face, for a text read symbol by symbol (the record's recovery key).
inline constexpr const char* kMonoFace = "Courier New";

// Maps the historical face names above (and "Arial") to the installed Liberation faces, so text
// measures alike on every machine.
// Call once, after the QApplication exists and before any window is built.
void InstallFontSubstitutions();

// The size of the windows' usual text, in pixels: the main window's "System" face.
inline constexpr int kWindowTextPixels = 13;

// Gives the toolkit's own texts (its dialogs and message boxes, and the first layout a text field
// makes before it gets its font) the installed sans face the windows use, at the windows' usual
// size, or at the desktop's size where that is larger. Otherwise start-up also sets up the
// desktop's face and size for no text it shows (each face and size is a font of its own to set
// up); a larger size the user chose for the desktop is kept. Call after InstallFontSubstitutions.
void UseSansFaceForToolkitTexts();

// The warning for the user, in Portuguese, when the Liberation faces that the historical faces
// stand for are not installed (the package missing, or only other fonts installed): without
// them the windows' texts can show as boxes or overlap, and a saved PDF can lack its text. Empty
// when both are installed. Call after InstallFontSubstitutions; it loads no face.
QString MissingFontsWarning();

// A font of the given face with its character height in pixels, as the windows' layouts are
// designed (96 pixels per inch). A historical face name gives its installed substitute.
QFont PixelFont(const char* family, int pixels, bool bold = false);

}  // namespace platform
