#pragma once

#include <QString>
#include <QStringList>

// The chart's input lines from the five sector percentages.
namespace app {

// One line: the value with exactly two decimals, a blank, its nearest integer (halves to even)
// and "%", e.g. "37.46 37%".
QString ChartLine(double percent);

// The five lines in sector order: chance (raised to 0.5 when below it), circumstances,
// susceptibility, bacteria, diet.
QStringList ChartLines(double chance, double circumstances, double susceptibility, double bacteria,
                       double diet);

}  // namespace app
