#include "training/Consistency.h"

#include <cmath>
#include <cstddef>

#include "model/RiskModel.h"
#include "training/Numbers.h"

namespace training {

int DietFrequencyScore(int mealsPerDay) {
  if (mealsPerDay <= 3)
    return 0;
  if (mealsPerDay <= 5)
    return 1;
  if (mealsPerDay <= 7)
    return 2;
  return 3;
}

int PlaqueScore(double plaqueIndex) {
  const double rounded = std::floor(plaqueIndex + 0.5);
  return rounded < 0 ? 0 : rounded > 3 ? 3 : static_cast<int>(rounded);
}

int SalivaScore(double mlPerMinute) {
  if (mlPerMinute > 1.1 + 1e-9)
    return 0;
  if (mlPerMinute >= 0.9 - 1e-9)
    return 1;
  if (mlPerMinute >= 0.5 - 1e-9)
    return 2;
  return 3;
}

std::optional<int> BufferScore(const std::string& colour) {
  if (colour == "azul")
    return 0;
  if (colour == "verde")
    return 1;
  if (colour == "amarela")
    return 2;
  return std::nullopt;
}

namespace {

int ScoreOf(const TrainingCase& trainingCase, RiskFactor factor) {
  return trainingCase.reference.scores[static_cast<std::size_t>(NumberOf(factor) - 1)];
}

std::string Contradiction(RiskFactor factor, const std::string& measured, int given, int expected) {
  return std::string(FactsOf(factor).caption) + ": o texto diz " + measured +
         ", que pela definição dá " + std::to_string(expected) + ", mas a referência dá " +
         std::to_string(given) + ".";
}

}  // namespace

std::vector<std::string> ContradictionsOf(const TrainingCase& trainingCase) {
  std::vector<std::string> found;
  const CaseText& text = trainingCase.text;
  const auto check = [&](RiskFactor factor, const std::string& measured, int expected) {
    const int given = ScoreOf(trainingCase, factor);
    if (given != expected)
      found.push_back(Contradiction(factor, measured, given, expected));
  };
  const int meals = static_cast<int>(text.diet.size());
  check(RiskFactor::DietFrequency, std::to_string(meals) + " refeições por dia",
        DietFrequencyScore(meals));
  if (text.plaqueIndex)
    check(RiskFactor::PlaqueAmount, "índice de placa " + text.plaqueWritten,
          PlaqueScore(*text.plaqueIndex));
  if (text.mutansClass)
    check(RiskFactor::MutansStreptococci,
          "Strip mutans classe " + std::to_string(*text.mutansClass), *text.mutansClass);
  if (text.saliva && text.age >= kAdultAge)
    check(RiskFactor::SalivaSecretion, "saliva estimulada " + text.salivaWritten,
          SalivaScore(*text.saliva));
  if (const std::optional<int> buffer = BufferScore(text.bufferColour))
    check(RiskFactor::BufferCapacity, "teste tampão " + text.bufferColour, *buffer);
  if (text.newLesions > 0)
    check(RiskFactor::CariesExperience,
          std::to_string(text.newLesions) + " lesões novas no último ano", 3);
  if (text.exposedRoots && text.age >= kElderlyAge &&
      trainingCase.reference.group != RiskModel::kHighRisk)
    found.push_back("Grupo: paciente de " + std::to_string(text.age) +
                    " anos com raízes expostas, que pede \"Alto risco\", mas a referência dá \"" +
                    std::string(Trimmed(RiskModel::ChoiceCaption(trainingCase.reference.group))) +
                    "\".");
  for (int number = 1; number <= kFactorCount; ++number) {
    const auto index = static_cast<std::size_t>(number - 1);
    const std::string score = std::to_string(trainingCase.reference.scores[index]);
    // The rationale cites the definition it applies: "...: 2 (6-7 refeições)".
    if (trainingCase.reference.rationale[index].find(": " + score + " (") == std::string::npos)
      found.push_back(std::string(FactsOf(FactorNumbered(number)).caption) +
                      ": a justificativa não cita a definição do escore " + score +
                      " (\": " + score + " (...)\").");
  }
  return found;
}

}  // namespace training
