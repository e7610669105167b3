#pragma once

#include <array>

#include <QString>

#include "common/Factors.h"

// The factor rows of the main window's right-hand panel, by factor number (element [k - 1]). The
// caption, the scale and the start text come from the factor table.
namespace app {

struct FactorRow {
  int fieldTop;                // top of the score field and of its spin button
  const char* scaleLabelName;  // the scale label's objectName (Label11..Label20), its own for good
  const char* captionHint;     // what the factor measures
  const char* scaleHint;       // what each score value means
};

const std::array<FactorRow, kFactorCount>& FactorRows();

// The scale label's text of a factor ("0-3").
QString ScaleText(RiskFactor factor);

// Hints of the "País/Área" and "Grupo" labels.
const char* CountryBoxHint();
const char* GroupBoxHint();

}  // namespace app
