#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "report/ComparisonPage.h"
#include "report/PageScale.h"

namespace report {

// Everything the report document prints, by value.
struct ReportData {
  std::array<QString, kFactorCount> scoreText;  // the score texts: a digit or the blank
  QString countryText;  // the "País/Área" choice's caption, leading blank included
  QString groupText;    // the "Grupo" choice's caption
  std::array<QString, kSectorCount> percentText;  // rounded, by IndexOf(Sector)
  QString name;
  QString ident;
  QString date;
  QString examiner;
  // The assessment code as RiskModel::EncodeAssessment groups it, printed on the first page;
  // nothing is printed when it is empty. The document request fills it (and passes the same to
  // PrintInterpretation) from its assessment, whose date is AssessmentDateFrom(the notes' date,
  // today); empty when the assessment has no code.
  QString assessmentCode;
  QStringList lines;                          // the notes' comment lines
  std::array<double, kSectorCount> sector{};  // the percentages, unrounded, by IndexOf(Sector)
  PageScale scale;
};

}  // namespace report
