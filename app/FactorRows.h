#pragma once

#include <array>

// The ten factor rows of the main window's right-hand panel, by entry number (element [k - 1]).
namespace app {

struct FactorRow {
  int fieldTop;             // top of the score field and of its spin button
  const char* caption;      // caption label Label<k>
  const char* scale;        // scale label Label<10 + k>
  int maximum;              // top of the factor's scale
  const char* startText;    // the score field's text at start
  const char* captionHint;  // what the factor measures
  const char* scaleHint;    // what each score value means
};

const std::array<FactorRow, 10>& FactorRows();

// Hints of the "Pais /Area" and "Grupo" labels.
const char* CountryBoxHint();
const char* GroupBoxHint();

}  // namespace app
