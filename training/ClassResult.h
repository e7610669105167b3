#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Factors.h"
#include "training/Answer.h"
#include "training/Kappa.h"
#include "training/TrainingCase.h"

// The class's result: each student's agreement with the references over the cases they did, the
// class's scores against the references factor by factor, and who reached the pass mark.
namespace training {

// The pass mark by default: a linear-weighted kappa of 0.75.
inline constexpr double kDefaultPassMark = 0.75;

struct StudentResult {
  std::string student;
  int cases = 0;                // the cases answered
  int factors = 0;              // their factors, ten a case
  int exact = 0;                // scores equal to the reference's
  int withinOne = 0;            // scores at most one from it
  int notGiven = 0;             // scores not given (agreeing with nothing, left out of the kappa)
  std::optional<double> kappa;  // linear-weighted, over the given scores of all the cases
  bool passed = false;          // the kappa defined and at least the pass mark
};

struct FactorResult {
  // confusion[reference][student]: how often the class gave that score where the reference gives
  // this one; scores not given are counted apart.
  std::array<std::array<int, kScoreCategories>, kScoreCategories> confusion{};
  int answers = 0;  // the answers of the class to this factor
  int notGiven = 0;
  int missed = 0;  // answers differing from the reference, or not given
};

struct ClassResult {
  std::vector<StudentResult> students;  // in the order of their names
  std::array<FactorResult, kFactorCount> factors;
  // The factor numbers missed at least once, most often missed first (ties in factor order).
  std::vector<int> mostMissed;
  double passMark = kDefaultPassMark;
  // Answers left out, each with why (in Portuguese): a case not in the bank, a second answer of
  // the same student to the same case (the later one counts).
  std::vector<std::string> problems;
};

ClassResult ResultOfClass(const std::vector<StudentAnswer>& answers,
                          const std::vector<TrainingCase>& bank, double passMark);

// The answers of a folder: every file ending in ".resposta" (not in sub-folders), in the order
// of their names; a file that is no answer is named in the problems, with why.
struct AnswerFolderReading {
  std::vector<StudentAnswer> answers;
  std::vector<std::string> problems;
};
AnswerFolderReading ReadAnswerFolder(const std::filesystem::path& folder);

}  // namespace training
