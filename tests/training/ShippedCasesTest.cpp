// The bank shipped with the program: every case valid and consistent with its reference, found
// where the program looks for it, and spanning the five chance brackets, the ages and the tricky
// rules.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "advice/ChanceBracket.h"
#include "model/Assessment.h"
#include "model/RiskModel.h"
#include "training/CaseFolder.h"
#include "training/Consistency.h"

namespace {

RiskModel::Assessment ReferenceAssessment(const training::TrainingCase& c) {
  RiskModel::Assessment assessment;
  for (std::size_t i = 0; i < kFactorCount; ++i)
    assessment.scores[i] = std::to_string(c.reference.scores[i]);
  assessment.country = c.reference.country;
  assessment.group = c.reference.group;
  return assessment;
}

TEST(ShippedCasesTest, EveryCaseOfTheSourceTreeIsValidAndConsistent) {
  const training::CaseFolderReading bank = training::ReadCaseFolder(ODONTORISCO_CASES);
  for (const std::string& problem : bank.problems)
    ADD_FAILURE() << problem;
  EXPECT_GE(bank.cases.size(), 24u);
}

TEST(ShippedCasesTest, TheProgramInTheBuildTreeFindsTheSameBank) {
  const training::CaseFolderReading source = training::ReadCaseFolder(ODONTORISCO_CASES);
  const training::CaseFolderReading built =
      training::ReadCaseFolder(training::InstalledCaseFolder(ODONTORISCO_PROGRAM_FOLDER));
  EXPECT_TRUE(built.problems.empty());
  ASSERT_EQ(built.cases.size(), source.cases.size());
  for (std::size_t i = 0; i < built.cases.size(); ++i)
    EXPECT_EQ(built.cases[i].id, source.cases[i].id);
}

TEST(ShippedCasesTest, TheBankSpansTheBracketsAgesAndTrickyRules) {
  const training::CaseFolderReading bank = training::ReadCaseFolder(ODONTORISCO_CASES);
  std::set<ChanceBracket> brackets;
  bool child = false, teenager = false, adult = false, elderlyWithRoots = false;
  bool newLesionsFewRestorations = false, youngLowSaliva = false;
  for (const training::TrainingCase& c : bank.cases) {
    const auto result = RiskModel::ResultOf(ReferenceAssessment(c));
    ASSERT_TRUE(result) << c.id;
    brackets.insert(BracketOf(result->Chance));
    const int age = c.text.age;
    child = child || age < 12;
    teenager = teenager || (age >= 12 && age < 18);
    adult = adult || (age >= 18 && age < 60);
    elderlyWithRoots = elderlyWithRoots || (age >= 60 && c.text.exposedRoots &&
                                            c.reference.group == RiskModel::kHighRisk);
    // New cavities score 3 even where the text counts few restorations.
    newLesionsFewRestorations =
        newLesionsFewRestorations || (c.text.newLesions > 0 && c.reference.scores[0] == 3 &&
                                      c.reference.rationale[0].find("mesmo") != std::string::npos);
    // A young patient whose saliva would score as low in an adult, scored normal.
    youngLowSaliva =
        youngLowSaliva || (age < training::kAdultAge && c.text.saliva &&
                           training::SalivaScore(*c.text.saliva) > 0 && c.reference.scores[7] == 0);
  }
  EXPECT_EQ(brackets.size(), 5u);
  EXPECT_TRUE(child);
  EXPECT_TRUE(teenager);
  EXPECT_TRUE(adult);
  EXPECT_TRUE(elderlyWithRoots);
  EXPECT_TRUE(newLesionsFewRestorations);
  EXPECT_TRUE(youngLowSaliva);
}

TEST(ShippedCasesTest, ATeachersFolderIsValidatedAndJoinsWithoutClashes) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("odontorisco-casos-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto copy = [&](const std::string& from, const std::string& to) {
    std::filesystem::copy_file(std::filesystem::path(ODONTORISCO_CASES) / from, folder / to);
  };
  copy("caso06.caso", "proprio.caso");
  copy("caso06.caso", "caso01.caso");  // a name the bank has already
  {
    std::ofstream bad(folder / "ruim.caso");
    bad << "Caso: sem mais nada\n";
  }
  {
    std::ofstream other(folder / "notas.txt");  // not a case file: not read
    other << "nada\n";
  }
  const training::CaseFolderReading bank = training::ReadCaseFolder(ODONTORISCO_CASES);
  std::vector<std::string> known;
  for (const training::TrainingCase& c : bank.cases)
    known.push_back(c.id);
  const training::CaseFolderReading own = training::ReadCaseFolder(folder, known);
  ASSERT_EQ(own.cases.size(), 1u);
  EXPECT_EQ(own.cases.front().id, "proprio");
  ASSERT_GE(own.problems.size(), 2u);
  EXPECT_EQ(own.problems.front(), "caso01.caso: já há um caso com o nome \"caso01\" na lista.");
  EXPECT_EQ(own.problems[1], "ruim.caso: falta \"Idade\".");
  std::filesystem::remove_all(folder);
  // A folder that is not there says so.
  EXPECT_EQ(training::ReadCaseFolder(folder).problems,
            std::vector<std::string>{"A pasta de casos não pôde ser lida."});
}

}  // namespace
