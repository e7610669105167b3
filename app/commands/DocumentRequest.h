#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "model/Assessment.h"
#include "model/ComputeSectors.h"
#include "report/PageScale.h"
#include "report/PatientNotes.h"
#include "report/PrintReport.h"
#include "report/ReportData.h"

namespace app {

// What the print dialog asks: which documents to draw, and how the diagram tells the sectors
// apart.
struct DocumentChoice {
  bool report = false;          // "Odontorisco e Comentários"
  bool interpretation = false;  // the interpretation and proposed measures
  report::PrintColourMode colourMode = report::PrintColourMode::BlackAndWhite;

  bool Any() const { return report || interpretation; }

  friend bool operator==(const DocumentChoice&, const DocumentChoice&) = default;
};

// Everything one print, save as PDF or preview draws, taken once when the command starts: the
// assessment and its result, the notes, the interpretation's lines as the advice window displays
// them, and what is chosen in the print dialog. The documents are drawn from it alone, never from
// the widgets or the program-wide store.
struct DocumentRequest {
  RiskModel::Assessment assessment;
  RiskModel::SectorResult result;  // the assessment's result
  PatientNotes notes;
  QStringList adviceLines;  // one printed row each
  DocumentChoice chosen;
  // The earlier assessment the report compares this one with on a last page; none without one.
  std::optional<RiskModel::Assessment> previous;
};

// The preliminary interpretation and proposed measures for the assessment whose result is given:
// the advice text for its scores and chance, one UTF-8 line each.
std::vector<std::string> AdviceFor(const RiskModel::Assessment& assessment,
                                   const RiskModel::SectorResult& result);

// The assessment's code as the documents print it (grouped), empty when it has none.
QString AssessmentCodeOf(const DocumentRequest& request);

// What the report prints of the request, on the page of `scale`: the assessment's score texts
// and the captions of its choices, the result's percentages, the notes and the assessment code;
// with a previous assessment that computes a result, the comparison page's figures and words.
report::ReportData ReportDataFor(const DocumentRequest& request, const report::PageScale& scale);

}  // namespace app
