// The answer file: written and read back alike, each kind of bad file refused with its line; and
// one answer checked against its case's reference.
#include <gtest/gtest.h>

#include <string>

#include "training/Answer.h"
#include "training/CaseCheck.h"

namespace {

training::StudentAnswer Example() {
  RiskModel::ScoreTexts scores = {"2", "1", "3", "2", "1", "2", "0", " ", "7", "1"};
  return training::AnswerOf("Estudante\t07\n", "caso03", scores, 1, 3);
}

TEST(AnswerTest, WrittenInItsDocumentedFormAndReadBack) {
  const std::string text = training::AnswerFileText(Example());
  // "7" is outside the buffer capacity's scale 0-2: not given, as the blank.
  EXPECT_EQ(text,
            "Odontorisco resposta de treino 1\n"
            "Estudante: Estudante 07\n"
            "Caso: caso03\n"
            "Escores: 2 1 3 2 1 2 0 - - 1\n"
            "País/Área: Amostra padrão\n"
            "Grupo: Alto risco\n");
  const training::AnswerReading read = training::ReadAnswer(text);
  ASSERT_TRUE(read.answer) << read.error;
  EXPECT_EQ(read.answer->student, "Estudante 07");
  EXPECT_EQ(read.answer->caseId, "caso03");
  EXPECT_EQ(read.answer->scores, Example().scores);
  EXPECT_EQ(read.answer->country, 1);
  EXPECT_EQ(read.answer->group, 3);
}

TEST(AnswerTest, RefusesABadFileNamingTheLine) {
  const std::string good = training::AnswerFileText(Example());
  const struct {
    std::string from, to, error;
  } cases[] = {
      {"Odontorisco resposta de treino 1", "Outro arquivo",
       "linha 1: não é um arquivo de resposta de treino do Odontorisco."},
      {"Estudante: Estudante 07", "Estudante:", "linha 2: falta o nome ou número do estudante."},
      {"Caso: caso03", "Paciente: caso03", "linha 3: esperava \"Caso: ...\"."},
      {"- - 1", "- 3 1",
       "linha 4: os escores são dez, cada um dentro da escala do fator ou \"-\"."},
      {"- - 1", "- -", "linha 4: os escores são dez, cada um dentro da escala do fator ou \"-\"."},
      {"- - 1", "- - 1 1",
       "linha 4: os escores são dez, cada um dentro da escala do fator ou \"-\"."},
      {"Grupo: Alto risco", "Grupo: Médio",
       "linha 6: a escolha é \"Amostra padrão\", \"Baixo risco\", \"Alto risco\" ou \"-\"."},
      {"Grupo: Alto risco\n", "", "linha 6: falta \"Grupo\"."},
      {"Grupo: Alto risco\n", "Grupo: Alto risco\nmais\n",
       "linha 7: linha a mais depois de \"Grupo\"."},
      // a blank line counts in the line numbers
      {"Caso: caso03", "\nPaciente: caso03", "linha 4: esperava \"Caso: ...\"."},
  };
  for (const auto& c : cases) {
    std::string text = good;
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    const training::AnswerReading read = training::ReadAnswer(text);
    EXPECT_FALSE(read.answer) << c.to;
    EXPECT_EQ(read.error, c.error) << c.to;
  }
}

TEST(AnswerTest, CheckedFactorByFactorAgainstTheReference) {
  training::ReferenceAnswer reference;
  reference.scores = {2, 0, 3, 3, 1, 2, 2, 1, 1, 1};
  // answer:         2  1  3  2  1  2  0  -  -  1
  const training::CaseCheck check = training::CheckAnswer(Example(), reference);
  EXPECT_EQ(check.exact, 5);      // factors 1, 3, 5, 6, 10
  EXPECT_EQ(check.withinOne, 7);  // and 2, 4; 7 is two off, 8 and 9 not given
  EXPECT_EQ(training::GivenPairs(check).size(), 8u);
  EXPECT_EQ(check.factors[7].student, std::nullopt);
  EXPECT_EQ(check.factors[6].reference, 2);
}

}  // namespace
