#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "common/Sectors.h"

class TPieFlytt;

// The chart's input lines from the five sector percentages, and the look every sector chart of
// the windows shares.
namespace app {

// One line: the value with exactly two decimals, a blank, its rounded percentage text and "%",
// e.g. "37.46 37%".
QString ChartLine(double percent);

// The five lines in the chart's order (kChartOrder) from the percentages indexed by
// IndexOf(Sector); the chance is raised to 0.5 when below it.
QStringList ChartLines(const std::array<double, kSectorCount>& percents);

// Gives a chart the sector colours in the chart's order (the sixth colour is never reached by
// five items) and the main window's label font.
void SetSectorChartLook(TPieFlytt& chart);

// The chart as a screen reader speaks it: each sector's legend caption and rounded percentage, in
// the legend's order ("Possibilidade real de evitar novas cavidades: 73%; Dieta: 8%; ...").
QString ChartText(const std::array<double, kSectorCount>& percents);

}  // namespace app
