#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Factors.h"

// A written training case and its reference answer, as cases/FORMATO.md describes the file.
namespace training {

// The case as the student reads it: every text in the file's order, and the measured values the
// consistency check compares with the reference.
struct CaseText {
  std::string title;
  int age = 0;
  std::string sex;
  std::string history;
  std::string conditions;
  std::string medicines;
  std::vector<std::string> diet;  // one meal or snack a line, each beginning with its time HH:MM
  std::string hygiene;
  std::optional<double> plaqueIndex;  // the Silness-Löe plaque index, 0..3
  std::string plaqueWritten;          // as the file writes it, e.g. "1,2"
  std::optional<int> mutansClass;     // the Strip mutans class, 0..3
  std::optional<double> saliva;       // stimulated saliva, ml/min
  std::string salivaWritten;          // as the file writes it, e.g. "1,4 ml/min"
  std::string bufferColour;           // "azul", "verde" or "amarela"; empty when not tested
  std::string fluoride;
  std::string exam;
  int newLesions = 0;  // new cavities in the last year
  bool exposedRoots = false;
  std::string impression;
};

// The reference answer: the ten scores in factor order, both choices (1..3, as
// RiskModel::ChoiceCaption names them) and one sentence of rationale a factor.
struct ReferenceAnswer {
  std::array<int, kFactorCount> scores{};
  std::uint8_t country = 0;
  std::uint8_t group = 0;
  std::array<std::string, kFactorCount> rationale;
};

struct TrainingCase {
  std::string id;  // the file's name without ".caso"
  CaseText text;
  ReferenceAnswer reference;
};

// What reading a case file gave: the case, or the messages (in Portuguese, each naming its line)
// that say why the file is no case.
struct CaseReading {
  std::optional<TrainingCase> trainingCase;
  std::vector<std::string> errors;
};

// Reads the text of a case file (UTF-8) named `id`.
CaseReading ReadCase(std::string_view id, std::string_view fileText);

// The file name ending of a case.
inline constexpr std::string_view kCaseFileEnding = ".caso";

// The case's text as the student reads it, in paragraphs, without the reference.
std::string CaseTextForReading(const CaseText& text);

}  // namespace training
