#pragma once

#include <chrono>
#include <optional>
#include <string>

// Standard library only.
namespace records {

// What the record knows of a patient besides their visits (UTF-8 texts, empty when not given).
struct PatientData {
  std::string name;   // required; at most RiskModel::Patient::kNameMax characters
  std::string ident;  // the clinic's own identification, the notes' "Nº. de Ident"
  std::string cpf;    // the CPF's 11 digits, without punctuation
  std::string cns;    // the CNS's 15 digits, without punctuation
  std::optional<std::chrono::year_month_day> birth;

  friend bool operator==(const PatientData&, const PatientData&) = default;
};

}  // namespace records
