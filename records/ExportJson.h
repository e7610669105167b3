#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Record.h"

// The patient's copy of their record as JSON: the patient and every stored version of every
// visit, in the format records/EXPORTACAO.md describes (Qt Core's JSON).
namespace records {

// The version of the format written; the file's "formato".
inline constexpr int kPatientRecordJsonFormat = 1;

// The patient's record as one JSON document (UTF-8, indented): the patient, then every version
// of every visit in the order given (each with its assessment, its five percentages and code,
// its notes, when and by whom it was stored, and the version it corrects).
std::string PatientRecordJson(const StoredPatient& patient,
                              const std::vector<StoredVisit>& everyVersion);

struct PatientRecordCopy {
  StoredPatient patient;
  std::vector<StoredVisit> visits;
};

// Reads back what PatientRecordJson wrote: nothing when the text is not such a document, or
// one of a later format. The percentages are not read: they follow from the assessment.
std::optional<PatientRecordCopy> ReadPatientRecordJson(std::string_view json);

}  // namespace records
