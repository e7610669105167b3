#include "model/Patient.h"

#include <algorithm>

#include "model/AssessmentCode.h"

namespace RiskModel {

bool VisitNotes::IsEmpty() const {
  return patient.IsEmpty() && dateText.empty() && examiner.empty() &&
         std::all_of(comments.begin(), comments.end(),
                     [](const std::string& line) { return line.empty(); });
}

std::chrono::year_month_day VisitDay(const std::string& dateText,
                                     std::chrono::year_month_day today) {
  return AssessmentDateFrom(dateText, today);
}

}  // namespace RiskModel
