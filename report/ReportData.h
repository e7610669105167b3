#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "report/PageScale.h"

namespace report {

// Positions of the five sectors in ReportData's percent texts and percentages.
enum SectorSlot { kChance = 0, kDiet = 1, kBacteria = 2, kSusceptibility = 3, kCircumstances = 4 };

// Everything the report document prints, copied by the print command when it starts printing.
struct ReportData {
  std::array<QString, 10> scoreText;   // score fields 1..10 as shown: a digit or a single blank
  QString countryText;                 // the "Pais /Area" box as shown, leading blank included
  QString groupText;                   // the "Grupo" box as shown
  std::array<QString, 5> percentText;  // by SectorSlot
  QString name;
  QString ident;
  QString date;
  QString examiner;
  const QStringList* lines = nullptr;  // the notes' comment lines, read while printing
  std::array<double, 5> sector{};      // the model's percentages, by SectorSlot
  PageScale scale;
};

// The percent text of a sector: the percentage rounded to the nearest integer (halves to even) in
// decimal, with a minus sign when negative ("45", "7", "100").
QString PercentText(double percent);

}  // namespace report
