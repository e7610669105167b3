#pragma once

#include <QIcon>

// The toolbar buttons' pictures, drawn from the program's own vector art: each has a normal
// glyph and a greyed glyph for the disabled state.
namespace app {

enum class Glyph {
  Exit,
  NewPatient,
  About,
  Help,
  Notes,
  Advice,
  Print,
  SavePdf,
  Preview,
  Simulation,
  OpenAssessment,
  Compare,
  Spreadsheet,
  Training,
  Store,
  Patients
};
inline constexpr int kGlyphCount = static_cast<int>(Glyph::Patients) + 1;

// An icon (designed at 24 x 24) with the normal glyph and, when asked for, the greyed one for the
// disabled state (without it the toolkit greys the normal one itself). It draws the glyph from
// its vector art at the size and device pixel ratio asked for, so it stays crisp when the
// display is scaled (at the usual sizes the build has drawn it already: GlyphDrawing.h).
QIcon ToolbarIcon(Glyph glyph, bool withDisabledGlyph = true);

// The SVG source of a glyph (for tests and the icon above).
const char* GlyphSvg(Glyph glyph);

}  // namespace app
