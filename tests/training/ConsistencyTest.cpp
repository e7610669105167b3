// The score definitions a case's measured values decide, and a reference that contradicts its
// own text found out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrainingTestSupport.h"
#include "training/Consistency.h"

namespace {

TEST(ConsistencyTest, DefinitionsAtTheirBoundaries) {
  const struct {
    int meals, score;
  } diet[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}, {12, 3}};
  for (const auto& d : diet)
    EXPECT_EQ(training::DietFrequencyScore(d.meals), d.score) << d.meals;
  const struct {
    double ml;
    int score;
  } saliva[] = {{2.0, 0}, {1.2, 0}, {1.1, 1}, {1.0, 1}, {0.9, 1},
                {0.8, 2}, {0.5, 2}, {0.4, 3}, {0.0, 3}};
  for (const auto& s : saliva)
    EXPECT_EQ(training::SalivaScore(s.ml), s.score) << s.ml;
  const struct {
    double index;
    int score;
  } plaque[] = {{0.0, 0}, {0.4, 0}, {0.5, 1}, {1.4, 1}, {1.5, 2}, {2.4, 2}, {2.5, 3}, {3.0, 3}};
  for (const auto& p : plaque)
    EXPECT_EQ(training::PlaqueScore(p.index), p.score) << p.index;
  EXPECT_EQ(training::BufferScore("azul"), 0);
  EXPECT_EQ(training::BufferScore("verde"), 1);
  EXPECT_EQ(training::BufferScore("amarela"), 2);
  EXPECT_EQ(training::BufferScore("roxa"), std::nullopt);
}

std::vector<std::string> ContradictionsOfText(const std::string& text) {
  const training::CaseReading reading = training::ReadCase("teste", text);
  EXPECT_TRUE(reading.trainingCase) << (reading.errors.empty() ? "" : reading.errors.front());
  return reading.trainingCase ? training::ContradictionsOf(*reading.trainingCase)
                              : std::vector<std::string>{"não lido"};
}

TEST(ConsistencyTest, AReferenceAgreeingWithItsTextHasNoContradiction) {
  EXPECT_EQ(ContradictionsOfText(ValidCaseText()), std::vector<std::string>{});
}

TEST(ConsistencyTest, EachMeasuredValueContradictedIsNamed) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      // one meal more makes six: score 2
      {"Dieta: 20:00 jantar\n", "Dieta: 20:00 jantar\nDieta: 22:00 ceia\n",
       "Dieta, frequência: o texto diz 6 refeições por dia, que pela definição dá 2, mas a "
       "referência dá 1."},
      {"Índice de placa: 1,2", "Índice de placa: 1,6",
       "Quantidade de placa: o texto diz índice de placa 1,6, que pela definição dá 2"},
      {"Strip mutans: classe 2", "Strip mutans: classe 3",
       "Mutans streptococci: o texto diz "
       "Strip mutans classe 3"},
      {"Saliva estimulada: 0,7 ml/min", "Saliva estimulada: 1,0 ml/min",
       "Secreção salivar: o texto diz saliva estimulada 1,0 ml/min, que pela definição dá 1"},
      {"Teste tampão: verde", "Teste tampão: azul",
       "Capacidade tampão: o texto diz teste tampão "
       "azul, que pela definição dá 0"},
      // new cavities in the last year score 3, whatever the restorations
      {"Lesões novas no último ano: 0", "Lesões novas no último ano: 1",
       "Experiência de cárie: o texto diz 1 lesões novas no último ano, que pela definição dá 3"},
      {"Idade: 40", "Idade: 70\nRaízes expostas: sim",
       "Grupo: paciente de 70 anos com raízes "
       "expostas, que pede \"Alto risco\""},
      {"IP 1,2: 1 (IP = 1)", "IP 1,2: um (IP = 1)",
       "Quantidade de placa: a justificativa não "
       "cita a definição do escore 1"},
  };
  for (const auto& c : cases) {
    const std::string text = Replaced(ValidCaseText(), c.from, c.to);
    ASSERT_NE(text, ValidCaseText()) << c.from;
    const std::vector<std::string> found = ContradictionsOfText(text);
    ASSERT_EQ(found.size(), 1u) << c.to;
    EXPECT_EQ(found.front().find(c.message), 0u) << found.front();
  }
}

TEST(ConsistencyTest, TheSalivaValuesAreForAdultsOnly) {
  // 1,0 ml/min scores 1 in an adult; at 17 the reference's 2 is not checked against it.
  const std::string young = Replaced(Replaced(ValidCaseText(), "Idade: 40", "Idade: 17"),
                                     "Saliva estimulada: 0,7", "Saliva estimulada: 1,0");
  EXPECT_EQ(ContradictionsOfText(young), std::vector<std::string>{});
  const std::string adult = Replaced(young, "Idade: 17", "Idade: 18");
  EXPECT_EQ(ContradictionsOfText(adult).size(), 1u);
  // Exposed roots below 60 ask for no group.
  EXPECT_EQ(ContradictionsOfText(
                Replaced(ValidCaseText(), "Idade: 40", "Idade: 59\nRaízes expostas: sim")),
            std::vector<std::string>{});
}

}  // namespace
