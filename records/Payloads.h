#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "model/Patient.h"
#include "records/PatientData.h"
#include "records/Record.h"

// What the record seals of a patient and of a visit, as compact bytes: a kind letter and a format
// version, then the fields in a fixed order, texts with their length. A reader refuses bytes of
// another kind, an unknown format or a field cut short. Standard library only.
namespace records {

std::string PatientPayload(const PatientData& data);
std::optional<PatientData> ReadPatientPayload(std::string_view bytes);

// A visit's sealed contents: the visit, and the version it corrects, sealed too, so that the
// plain column cannot be changed unseen.
struct VisitContents {
  RiskModel::Visit visit;
  std::optional<VisitKey> corrects;
};
std::string VisitPayload(const VisitContents& contents);
// What of a visit to read: all of it, or only the assessment and the link (the notes left
// empty), as the list of patients needs.
enum class VisitPart { Whole, AssessmentOnly };
std::optional<VisitContents> ReadVisitPayload(std::string_view bytes,
                                              VisitPart part = VisitPart::Whole);

}  // namespace records
