#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "report/PageScale.h"

namespace report {

// Everything the report document prints, by value.
struct ReportData {
  std::array<QString, kFactorCount> scoreText;  // the score texts: a digit or the blank
  QString countryText;  // the "Pais /Area" choice's caption, leading blank included
  QString groupText;    // the "Grupo" choice's caption
  std::array<QString, kSectorCount> percentText;  // rounded, by IndexOf(Sector)
  QString name;
  QString ident;
  QString date;
  QString examiner;
  QStringList lines;                          // the notes' comment lines
  std::array<double, kSectorCount> sector{};  // the percentages, unrounded, by IndexOf(Sector)
  PageScale scale;
};

}  // namespace report
