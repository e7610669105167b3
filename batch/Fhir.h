#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "batch/RowAssessment.h"

// One assessed row as an HL7 FHIR R4 RiskAssessment resource in JSON, on one line (NDJSON). The
// mapping is described in batch/FORMATO.md.
namespace batch {

// Appends the resource of an assessed row (outcome.Ok()); `identification` is the row's
// identification (may be empty), `row` its number among the data rows (1-based).
void AppendFhirRiskAssessment(const RowOutcome& outcome, std::string_view identification,
                              std::size_t row, std::string& out);

// A percentage with two decimals as the probability 0..1 it is, exactly: 43.21 -> "0.4321".
std::string ProbabilityText(double percent);

}  // namespace batch
