// Reading a case file: the valid case's fields, and each kind of bad line refused with a message
// naming it.
#include <gtest/gtest.h>

#include <string>

#include "TrainingTestSupport.h"
#include "training/TrainingCase.h"

namespace {

TEST(CaseFormatTest, ReadsEveryFieldOfAValidCase) {
  const training::CaseReading reading = training::ReadCase("teste", ValidCaseText());
  ASSERT_TRUE(reading.trainingCase) << (reading.errors.empty() ? "" : reading.errors.front());
  const training::TrainingCase& c = *reading.trainingCase;
  EXPECT_EQ(c.id, "teste");
  EXPECT_EQ(c.text.age, 40);
  EXPECT_EQ(c.text.diet.size(), 5u);
  EXPECT_EQ(c.text.diet[1], "10:00 fruta");
  ASSERT_TRUE(c.text.plaqueIndex);
  EXPECT_DOUBLE_EQ(*c.text.plaqueIndex, 1.2);
  EXPECT_EQ(c.text.plaqueWritten, "1,2");
  EXPECT_EQ(c.text.mutansClass, 2);
  ASSERT_TRUE(c.text.saliva);
  EXPECT_DOUBLE_EQ(*c.text.saliva, 0.7);
  EXPECT_EQ(c.text.bufferColour, "verde");
  EXPECT_FALSE(c.text.exposedRoots);
  EXPECT_EQ(c.reference.country, 1);
  EXPECT_EQ(c.reference.group, 1);
  EXPECT_EQ(c.reference.scores, (std::array<int, kFactorCount>{2, 0, 1, 1, 1, 2, 2, 2, 1, 1}));
  EXPECT_EQ(c.reference.rationale[3], "5 refeições: 1 (4-5 refeições)");
  // The text the student reads holds the case, never the reference.
  const std::string shown = training::CaseTextForReading(c.text);
  EXPECT_NE(shown.find("10:00 fruta"), std::string::npos);
  EXPECT_NE(shown.find("Saliva estimulada: 0,7 ml/min"), std::string::npos);
  EXPECT_EQ(shown.find("Referência"), std::string::npos);
  EXPECT_EQ(shown.find("4-5 refeições"), std::string::npos);
}

TEST(CaseFormatTest, RefusesBadLinesWithAMessageNamingThem) {
  const struct {
    const char* from;
    const char* to;
    const char* message;  // a part of the first message
  } cases[] = {
      {"Idade: 40", "Idade: quarenta", "linha 3: a idade"},
      {"Sexo: masculino", "Sexo: m", "linha 4: o sexo"},
      {"Dieta: 10:00 fruta", "Dieta: dez horas fruta", "linha 9: cada linha da dieta"},
      {"Dieta: 10:00 fruta", "Dieta: 06:00 fruta", "linha 9: as refeições da dieta vêm em ordem"},
      {"Índice de placa: 1,2", "Índice de placa: 3,5", "linha 14: o índice de placa"},
      {"Strip mutans: classe 2", "Strip mutans: 2", "linha 15: o Strip mutans"},
      {"Saliva estimulada: 0,7 ml/min", "Saliva estimulada: 0,7", "linha 16: a saliva"},
      {"Teste tampão: verde", "Teste tampão: vermelho", "linha 17: o teste tampão"},
      {"Referência Grupo: Amostra padrão", "Referência Grupo: Médio", "linha 24: a escolha"},
      {"Referência 9: 1 |", "Referência 9: 3 |", "linha 33: a referência se escreve"},
      {"Referência 4: 1 | 5 refeições: 1 (4-5 refeições)", "Referência 4: 1",
       "linha 28: a referência se escreve"},
      {"Referência 4: 1 | 5 refeições: 1 (4-5 refeições)", "Referência 4: 1 |  ",
       "linha 28: falta a justificativa"},
      {"Exame: três restaurações.", "Exame três restaurações.", "linha 19: esperava"},
      {"Exame: três restaurações.", "Exames: três restaurações.", "linha 19: chave desconhecida"},
      {"Exame: três restaurações.", "Higiene: de novo", "linha 19: \"Higiene\" aparece mais"},
      {"Exame: três restaurações.", "Exame:", "linha 19: \"Exame\" sem valor"},
      {"Exame: três restaurações.\n", "", "falta \"Exame\""},
      {"Referência 10: 1 | nada: 1 (padrão normal)\n", "", "falta \"Referência 10\""},
      {"Referência 4: 1", "Referência 11: 1", "linha 28: chave desconhecida"},
  };
  for (const auto& c : cases) {
    const std::string text = Replaced(ValidCaseText(), c.from, c.to);
    ASSERT_NE(text, ValidCaseText()) << c.from;
    const training::CaseReading reading = training::ReadCase("teste", text);
    EXPECT_FALSE(reading.trainingCase) << c.to;
    ASSERT_FALSE(reading.errors.empty()) << c.to;
    EXPECT_NE(reading.errors.front().find(c.message), std::string::npos)
        << c.to << " gave: " << reading.errors.front();
  }
}

}  // namespace
