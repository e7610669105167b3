#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "report/PageScale.h"

namespace report {

// Everything the report document prints, copied by the print command when it starts printing.
struct ReportData {
  std::array<QString, kFactorCount> scoreText;  // the score fields as shown: a digit or the blank
  QString countryText;  // the "Pais /Area" box as shown, leading blank included
  QString groupText;    // the "Grupo" box as shown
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
  const QStringList* lines = nullptr;         // the notes' comment lines, read while printing
  std::array<double, kSectorCount> sector{};  // the model's percentages, by IndexOf(Sector)
  PageScale scale;
};

}  // namespace report
