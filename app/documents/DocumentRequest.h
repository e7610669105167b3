#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "model/Assessment.h"
#include "model/ComputeSectors.h"
#include "model/Patient.h"
#include "model/Simulation.h"
#include "platform/PdfIdentity.h"
#include "report/ComparisonPage.h"
#include "report/PageScale.h"
#include "report/PrintPatientPage.h"
#include "report/PrintReport.h"
#include "report/ReportData.h"
#include "report/TrendPage.h"

namespace app {

// The documents the program draws, in the order they are drawn when several are chosen. Each has
// its row in the table of documents (Documents.h).
enum class DocumentId { Report, Interpretation, Comparison, Trend, PatientPage };
inline constexpr std::size_t kDocumentCount = 5;

constexpr std::size_t IndexOf(DocumentId id) {
  return static_cast<std::size_t>(id);
}

// A set of documents: those chosen, those finished.
class DocumentSet {
 public:
  DocumentSet() = default;
  DocumentSet(std::initializer_list<DocumentId> ids) {
    for (const DocumentId id : ids)
      Add(id);
  }
  bool Has(DocumentId id) const { return in_[IndexOf(id)]; }
  void Add(DocumentId id) { in_[IndexOf(id)] = true; }
  void Set(DocumentId id, bool in) { in_[IndexOf(id)] = in; }
  bool Empty() const {
    for (const bool in : in_)
      if (in)
        return false;
    return true;
  }
  friend bool operator==(const DocumentSet&, const DocumentSet&) = default;

 private:
  std::array<bool, kDocumentCount> in_{};
};

// What the print choices ask: which documents to draw, and how the diagram tells the sectors
// apart.
struct DocumentChoice {
  DocumentSet documents;
  report::PrintColourMode colourMode = report::PrintColourMode::BlackAndWhite;

  bool Any() const { return !documents.Empty(); }

  friend bool operator==(const DocumentChoice&, const DocumentChoice&) = default;
};

// Everything one print, save as PDF or preview draws, taken once when the command starts: the
// assessment (dated the visit's day) and its result, the visit's notes, the interpretation's
// lines as the advice window displays them, and what is chosen. The documents are drawn from it
// alone, never from the widgets or the session.
struct DocumentRequest {
  RiskModel::Assessment assessment;
  RiskModel::SectorResult result;  // the assessment's result
  RiskModel::VisitNotes notes;
  QStringList adviceLines;  // one printed row each
  DocumentChoice chosen;
  // The earlier assessment the comparison page compares this one with; none without one.
  std::optional<RiskModel::Assessment> previous;
  // The simulation's targets, from which the patient's page is drawn; none outside it.
  std::optional<RiskModel::Scenario> targets;
  // The patient's visits stored in the record, in date order, from which the trend page is drawn:
  // the current assessment is among them only once it is stored. Empty when the patient is not in
  // the record. The main window takes it from its session (PatientSession::History), which the
  // patients' window sets when a patient of the record is opened or stored.
  std::vector<RiskModel::Visit> history;
};

// The preliminary interpretation and proposed measures for the assessment whose result is given:
// the advice text for its scores and chance, one UTF-8 line each.
std::vector<std::string> AdviceFor(const RiskModel::Assessment& assessment,
                                   const RiskModel::SectorResult& result);

// The assessment's code as the documents print it (grouped), empty when it has none.
QString AssessmentCodeOf(const DocumentRequest& request);

// What a PDF of the request's documents carries in its metadata: the code and the notes' name,
// identification and examiner, for opening the assessment from the file again.
platform::PdfIdentity PdfIdentityOf(const DocumentRequest& request);

// What the report prints of the request, on the page of `scale`: the assessment's score texts
// and the captions of its choices, the result's percentages, the notes and the assessment code.
report::ReportData ReportDataFor(const DocumentRequest& request, const report::PageScale& scale);

// Whether the request holds an earlier assessment to compare with: one that computes a result
// and was not of the same scores and choices (a reopened assessment printed again unchanged is
// no comparison).
bool ComparesWithAnother(const DocumentRequest& request);

// The comparison page's figures and words for the request's assessment beside the previous one;
// nothing when ComparesWithAnother is false.
std::optional<report::ComparisonPageData> ComparisonPageFor(const DocumentRequest& request);
// The identification the comparison page prints: the notes' name, identification, date and
// examiner.
report::Identification IdentificationOf(const DocumentRequest& request);

// What the patient's page prints of the request: the name, the visit's date as the notes give it
// (else the assessment's day), the assessment code, today's diagram beside the targets', and the
// measures for the factors the targets lower, largest gain first. Without targets that compute,
// only the name and the date.
report::PatientPage PatientPageFor(const DocumentRequest& request);

// Whether the request's history holds two visits or more that compute a result: a trend to draw.
bool ShowsATrend(const DocumentRequest& request);

// What the trend page prints of the request: the patient as the notes name them (else as the
// latest stored visit does), and each stored visit that computes a result, in date order, with
// its day, its percentages, its date as dd/mm/aaaa and its examiner.
report::TrendPageData TrendPageFor(const DocumentRequest& request);

// The notes' comment lines as the documents print them, and back.
QStringList CommentLines(const RiskModel::VisitNotes& notes);
std::vector<std::string> CommentsOf(const QStringList& lines);

}  // namespace app
