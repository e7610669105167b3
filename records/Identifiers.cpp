/*
 * Checks a patient's numbers, name and dates, and words each refusal as a sentence for the user.
 * Typed numbers go through DigitsOf first; the checks and formatters expect bare digits, and for
 * another length answer false or give the text back as it came. ProblemWith ties these together
 * and returns the first problem it finds, so the order of its tests decides which sentence the
 * user sees. Nothing here keeps state between calls.
 */
#include "records/Identifiers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "common/Text.h"
#include "model/Patient.h"

namespace records {

namespace {

constexpr std::size_t kCpfDigits = 11;
constexpr std::size_t kCnsDigits = 15;
// The digits of the PIS that a definitive CNS is made from.
constexpr std::size_t kPisDigits = 11;
// The earliest birth the record takes: a year typed wrong ("0203" for "2003") is refused.
constexpr std::chrono::year kEarliestBirthYear{1900};

// An empty text passes too, so callers test the length or emptiness themselves.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Needs i within the text and a digit there; IsValidCpf and IsValidCns test both before any sum.
int DigitAt(std::string_view digits, std::size_t i) {
  return digits[i] - '0';
}

// The weighted sum of digits[0, count) with weights first, first - 1, ...
int WeightedSum(std::string_view digits, std::size_t count, int first) {
  int sum = 0;
  for (std::size_t i = 0; i < count; ++i)
    sum += DigitAt(digits, i) * (first - static_cast<int>(i));
  return sum;
}

// A CPF's check digit over the digits before it: the sum weighted from count + 1 down to 2.
int CpfCheckDigit(std::string_view digits, std::size_t count) {
  // For 123456789 the weights 10 down to 2 give 210, and 2100 % 11 is 10, which becomes 0. With
  // that 0 appended the weights start at 11 and give 255; 2550 % 11 is 9, so the number ends in
  // 09.
  const int rest = WeightedSum(digits, count, static_cast<int>(count) + 1) * 10 % 11;
  return rest == 10 ? 0 : rest;
}

std::string DayText(std::chrono::year_month_day day) {
  // The widest output, a day and month of 255 and a year of -32767, takes 15 bytes with its
  // terminator, so 16 are enough.
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%02u/%02u/%04d", static_cast<unsigned>(day.day()),
                static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
  return text.data();
}

// What is wrong with a number of `count` digits named `what` ("O CPF"), shown `formatted` when it
// has the right length.
std::optional<std::string> ProblemWithNumber(const std::string& what, std::string_view digits,
                                             std::size_t count, bool valid,
                                             const std::string& formatted) {
  // The numbers are optional, so an empty one is no problem. `valid` is also false for a wrong
  // length or a stray character, so it is looked at last, after the tests that can name those
  // causes.
  if (digits.empty())
    return std::nullopt;
  if (!AllDigits(digits))
    return what + " deve ter só dígitos (pontos, traços e espaços são tirados).";
  if (digits.size() != count)
    return what + " tem " + std::to_string(count) + " dígitos; o que foi digitado tem " +
           std::to_string(digits.size()) + ".";
  if (!valid)
    return what + " " + formatted + " não é válido: confira os dígitos.";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DigitsOf(std::string_view typed) {
  std::string digits;
  for (const char c : typed) {
    if (c >= '0' && c <= '9')
      digits += c;
    else if (c != '.' && c != '-' && c != '/' && kLineBlanks.find(c) == std::string_view::npos)
      return std::nullopt;
  }
  // Text without a digit, such as "" or "-", gives an empty string rather than nothing.
  return digits;
}

bool IsValidCpf(std::string_view digits) {
  if (digits.size() != kCpfDigits || !AllDigits(digits))
    return false;
  // Repeated digits satisfy the arithmetic: eleven 1s give 54 and then 65, and both 540 % 11 and
  // 650 % 11 are 1. They have to be refused separately.
  if (std::all_of(digits.begin(), digits.end(), [&](char c) { return c == digits.front(); }))
    return false;
  return CpfCheckDigit(digits, 9) == DigitAt(digits, 9) &&
         CpfCheckDigit(digits, 10) == DigitAt(digits, 10);
}

bool IsValidCns(std::string_view digits) {
  if (digits.size() != kCnsDigits || !AllDigits(digits))
    return false;
  switch (digits.front()) {
    case '1':
    case '2': {
      // Definitive: made from the holder's PIS, its 11 digits weighted 15 down to 5, then "000"
      // and the check digit; when that digit would be 10, "001" and the digit for a sum of 2 more.
      const int sum = WeightedSum(digits, kPisDigits, 15);
      // Lies between 1 and 11; an 11 comes from a sum that is a multiple of 11 and stands for 0.
      int check = 11 - sum % 11;
      std::string_view middle = "000";
      if (check == 11)
        check = 0;
      if (check == 10) {
        // The 1 of "001" sits at weight 2, hence the 2 more. A check of 10 means sum % 11 was 1,
        // so the new remainder is 3 and the digit is 8.
        check = 11 - (sum + 2) % 11;
        middle = "001";
      }
      return digits.substr(kPisDigits, 3) == middle && DigitAt(digits, 14) == check;
    }
    case '7':
    case '8':
    case '9':
      // Provisional: every digit weighted 15 down to 1, the sum a multiple of 11.
      return WeightedSum(digits, kCnsDigits, 15) % 11 == 0;
    default:
      return false;
  }
}

std::string FormattedCpf(std::string_view digits) {
  if (digits.size() != kCpfDigits)
    return std::string(digits);
  std::string text(digits.substr(0, 3));
  text += '.';
  text += digits.substr(3, 3);
  text += '.';
  text += digits.substr(6, 3);
  text += '-';
  text += digits.substr(9, 2);
  return text;
}

std::string FormattedCns(std::string_view digits) {
  if (digits.size() != kCnsDigits)
    return std::string(digits);
  std::string text(digits.substr(0, 3));
  for (std::size_t start = 3; start < kCnsDigits; start += 4) {
    text += ' ';
    text += digits.substr(start, 4);
  }
  return text;
}

std::optional<std::string> ProblemWith(const PatientData& data, std::chrono::year_month_day today) {
  if (TrimmedOf(data.name, kLineBlanks).empty())
    return "Falta o nome do paciente.";
  // Counted in characters, not bytes: "João" is 4, though it takes 5 bytes in UTF-8.
  const std::size_t nameLength = Utf8CharacterCount(data.name);
  if (nameLength > static_cast<std::size_t>(RiskModel::Patient::kNameMax))
    return "O nome tem " + std::to_string(nameLength) + " caracteres; cabem no máximo " +
           std::to_string(RiskModel::Patient::kNameMax) + ".";
  const std::size_t identLength = Utf8CharacterCount(data.ident);
  if (identLength > static_cast<std::size_t>(RiskModel::Patient::kIdentMax))
    return "A identificação tem " + std::to_string(identLength) + " caracteres; cabem no máximo " +
           std::to_string(RiskModel::Patient::kIdentMax) + ".";
  if (auto problem = ProblemWithNumber("O CPF", data.cpf, kCpfDigits, IsValidCpf(data.cpf),
                                       FormattedCpf(data.cpf)))
    return problem;
  if (auto problem = ProblemWithNumber("O CNS", data.cns, kCnsDigits, IsValidCns(data.cns),
                                       FormattedCns(data.cns)))
    return problem;
  if (data.birth) {
    const std::chrono::year_month_day birth = *data.birth;
    // Comes before the comparisons, which would order a day such as 31/02 without complaint.
    if (!birth.ok())
      return "A data de nascimento não existe: confira o dia e o mês.";
    if (birth > today)
      return "A data de nascimento " + DayText(birth) + " é depois de hoje (" + DayText(today) +
             ").";
    // The sentence spells out 1900, so it has to change along with kEarliestBirthYear.
    if (birth.year() < kEarliestBirthYear)
      return "A data de nascimento " + DayText(birth) + " é anterior a 1900: confira o ano.";
  }
  return std::nullopt;
}

std::optional<std::string> ProblemWithVisitDate(std::optional<std::chrono::year_month_day> birth,
                                                std::chrono::year_month_day visitDay) {
  // A visit on the day of birth passes, and so does any visit when the birth is not known.
  if (birth && *birth > visitDay)
    return "A data de nascimento " + DayText(*birth) + " é depois da avaliação de " +
           DayText(visitDay) + ": confira uma das duas datas.";
  return std::nullopt;
}

int AgeOn(std::chrono::year_month_day birth, std::chrono::year_month_day day) {
  int years = static_cast<int>(day.year()) - static_cast<int>(birth.year());
  // Takes a year off until the birthday comes: born 20/05/2000, the age on 19/05/2024 is 24 - 1 =
  // 23, and a day later 24. Someone born on 29/02 turns a year older on 01/03 in common years. A
  // day before the birth gives a negative age.
  if (std::chrono::month_day(day.month(), day.day()) <
      std::chrono::month_day(birth.month(), birth.day()))
    --years;
  return years;
}

}  // namespace records
