#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "records/PatientData.h"

// The checks of a patient's data before it is stored: the Brazilian CPF and CNS numbers, the
// name and the birth date. Standard library only.
namespace records {

// The digits of a typed number, punctuation and blanks taken off ("123.456.789-09" ->
// "12345678909"); nothing when it holds another character.
std::optional<std::string> DigitsOf(std::string_view typed);

// Whether 11 digits are a CPF: both check digits right, and not one digit eleven times.
bool IsValidCpf(std::string_view digits);
// Whether 15 digits are a CNS by its official check (the definitive numbers starting 1 or 2 and
// the provisional ones starting 7, 8 or 9).
bool IsValidCns(std::string_view digits);

// Formatted for showing: "123.456.789-09", "123 4567 8901 2345".
std::string FormattedCpf(std::string_view digits);
std::string FormattedCns(std::string_view digits);

// What is wrong with a patient's data, as the sentence the user reads (Portuguese); nothing when
// it can be stored. `today` bounds the birth date.
std::optional<std::string> ProblemWith(const PatientData& data, std::chrono::year_month_day today);

// What is wrong with a visit's day for a patient born on `birth` (born after it), as the user's
// sentence; nothing when it can be stored.
std::optional<std::string> ProblemWithVisitDate(std::optional<std::chrono::year_month_day> birth,
                                                std::chrono::year_month_day visitDay);

// Age in whole years on `day`.
int AgeOn(std::chrono::year_month_day birth, std::chrono::year_month_day day);

}  // namespace records
