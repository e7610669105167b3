#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Factors.h"
#include "model/Normalisation.h"

// A student's answer to a training case, and its small file (the format in cases/FORMATO.md).
namespace training {

struct StudentAnswer {
  std::string student;                                  // the student's name or number, as typed
  std::string caseId;                                   // the case's name
  std::array<std::optional<int>, kFactorCount> scores;  // nothing for a score not given
  std::uint8_t country = 0;                             // 1..3, 0 for none
  std::uint8_t group = 0;
};

// The file's first line, with the format's version.
inline constexpr std::string_view kAnswerHeader = "Odontorisco resposta de treino 1";
inline constexpr std::string_view kAnswerFileEnding = ".resposta";

// The answer of the score texts of the main window (a digit of the factor's scale, anything else
// a score not given).
StudentAnswer AnswerOf(std::string student, std::string caseId, const RiskModel::ScoreTexts& scores,
                       std::uint8_t country, std::uint8_t group);

// The file's text (UTF-8, one line each, ending in a line break). The student and the case are
// written on one line each: their line breaks and tabs become blanks.
std::string AnswerFileText(const StudentAnswer& answer);

struct AnswerReading {
  std::optional<StudentAnswer> answer;
  std::string error;  // in Portuguese, naming the line, when there is no answer
};
AnswerReading ReadAnswer(std::string_view fileText);

}  // namespace training
