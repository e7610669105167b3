// The class result op by op on a small class: three students, two cases, a repeated answer and
// an answer to a case not in the list; and a folder of answer files read.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "training/ClassResult.h"

namespace {

training::TrainingCase Case(const std::string& id, std::array<int, kFactorCount> scores) {
  training::TrainingCase c;
  c.id = id;
  c.reference.scores = scores;
  c.reference.country = 1;
  c.reference.group = 1;
  return c;
}

training::StudentAnswer Answer(const std::string& student, const std::string& caseId,
                               const char* scores) {  // a digit a factor, '_' not given
  training::StudentAnswer answer;
  answer.student = student;
  answer.caseId = caseId;
  for (std::size_t i = 0; i < kFactorCount; ++i)
    if (scores[i] != '_')
      answer.scores[i] = scores[i] - '0';
  answer.country = 1;
  answer.group = 1;
  return answer;
}

const std::vector<training::TrainingCase> kBank = {
    Case("A", {2, 0, 1, 1, 1, 2, 2, 2, 1, 1}),
    Case("B", {3, 1, 2, 2, 2, 3, 2, 0, 1, 2}),
};

std::vector<training::StudentAnswer> SmallClass() {
  return {
      Answer("Estudante 1", "A", "0000000000"),  // replaced by the later answer below
      Answer("Estudante 2", "A", "3011122_11"),  // factor 1 one off, factor 8 not given
      Answer("Estudante 3", "A", "1111111111"),  // one score throughout
      Answer("Estudante 1", "A", "2011122211"), Answer("Estudante 1", "B", "3122232012"),
      Answer("Estudante 2", "B", "3122212012"),  // factor 6 two off
      Answer("Estudante 3", "Z", "1111111111"),  // no such case
  };
}

TEST(ClassResultTest, EachStudentsAgreementAndKappaOverTheCasesTheyDid) {
  const training::ClassResult result =
      training::ResultOfClass(SmallClass(), kBank, training::kDefaultPassMark);
  ASSERT_EQ(result.students.size(), 3u);
  const training::StudentResult& one = result.students[0];
  EXPECT_EQ(one.student, "Estudante 1");
  EXPECT_EQ(one.cases, 2);
  EXPECT_EQ(one.factors, 20);
  EXPECT_EQ(one.exact, 20);
  EXPECT_EQ(one.kappa, 1.0);
  EXPECT_TRUE(one.passed);
  const training::StudentResult& two = result.students[1];
  EXPECT_EQ(two.exact, 17);      // 8 in A, 9 in B
  EXPECT_EQ(two.withinOne, 18);  // factor 1 of A is one off; 8 of A not given, 6 of B two off
  EXPECT_EQ(two.notGiven, 1);
  // Over the 19 given scores; made once with scikit-learn's cohen_kappa_score(weights='linear').
  ASSERT_TRUE(two.kappa);
  EXPECT_NEAR(*two.kappa, 0.8201892744479495, 1e-12);
  EXPECT_TRUE(two.passed);
  const training::StudentResult& three = result.students[2];
  EXPECT_EQ(three.cases, 1);  // the answer to "Z" does not count
  EXPECT_EQ(three.exact, 5);
  EXPECT_EQ(three.withinOne, 10);
  // Observed weighted disagreement 5; expected 10 * (1 + 0 + 4) / 10 = 5: kappa 0.
  EXPECT_EQ(three.kappa, 0.0);
  EXPECT_FALSE(three.passed);
  EXPECT_EQ(result.problems,
            (std::vector<std::string>{
                "Estudante 1: mais de uma resposta ao caso \"A\"; conta a última.",
                "Estudante 3: o caso \"Z\" não está na lista de casos; a resposta não conta."}));
  // A higher pass mark: the second student no longer reaches it.
  EXPECT_FALSE(training::ResultOfClass(SmallClass(), kBank, 0.9).students[1].passed);
}

TEST(ClassResultTest, ConfusionTablesAndTheFactorsMostOftenMissed) {
  const training::ClassResult result =
      training::ResultOfClass(SmallClass(), kBank, training::kDefaultPassMark);
  const training::FactorResult& experience = result.factors[0];
  EXPECT_EQ(experience.answers, 5);
  EXPECT_EQ(experience.missed, 2);
  EXPECT_EQ(experience.confusion[2][2], 1);  // reference 2, student 2
  EXPECT_EQ(experience.confusion[2][3], 1);
  EXPECT_EQ(experience.confusion[2][1], 1);
  EXPECT_EQ(experience.confusion[3][3], 2);
  const training::FactorResult& saliva = result.factors[7];
  EXPECT_EQ(saliva.notGiven, 1);
  EXPECT_EQ(saliva.missed, 2);
  EXPECT_EQ(saliva.confusion[2][1], 1);
  EXPECT_EQ(saliva.confusion[0][0], 2);
  // Factors 1, 6 and 8 missed twice, 2 and 7 once.
  EXPECT_EQ(result.mostMissed, (std::vector<int>{1, 6, 8, 2, 7}));
  EXPECT_TRUE(training::ResultOfClass({}, kBank, 0.75).students.empty());
}

TEST(ClassResultTest, AFolderOfAnswerFilesIsReadWithItsBadFilesNamed) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("odontorisco-respostas-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
  };
  write("b.resposta", training::AnswerFileText(Answer("Estudante 2", "A", "2011122211")));
  write("a.resposta", training::AnswerFileText(Answer("Estudante 1", "B", "3122232012")));
  write("c.resposta", "outra coisa\n");
  write("d.txt", "não é lido\n");
  const training::AnswerFolderReading reading = training::ReadAnswerFolder(folder);
  ASSERT_EQ(reading.answers.size(), 2u);
  EXPECT_EQ(reading.answers[0].student, "Estudante 1");
  EXPECT_EQ(reading.answers[1].caseId, "A");
  EXPECT_EQ(reading.problems,
            std::vector<std::string>{
                "c.resposta: linha 1: não é um arquivo de resposta de treino do Odontorisco."});
  std::filesystem::remove_all(folder);
}

}  // namespace
