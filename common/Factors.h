#pragma once

#include <array>
#include <string_view>

// The ten caries-risk factors, numbered 1 to 10 in the order of the score fields.
enum class RiskFactor : int {
  CariesExperience = 1,
  RelatedDiseases,
  DietContents,
  DietFrequency,
  PlaqueAmount,
  MutansStreptococci,
  FluorideProgramme,
  SalivaSecretion,
  BufferCapacity,
  ClinicalJudgement,
};

inline constexpr int kFactorCount = 10;

// The text of a score field that is not given: a single blank.
inline constexpr std::string_view kBlankScore = " ";

// Where scores are numbers (the model's normalisation, the advice selection), a score not given
// takes this value.
inline constexpr int kScoreNotGiven = 9;

struct FactorFacts {
  RiskFactor factor;
  int maximum;                 // the top of the factor's scale 0..maximum; 0 is the most favourable
  const char* caption;         // as the main window names the factor, UTF-8
  int modelPosition;           // 1..10 in the risk model's own order
  int defaultScore;            // what the model takes for a score not given
  std::string_view startText;  // the score field's text at start and for a new patient
  // Whether preventive measures can change the score. The caries experience and the related
  // diseases record the patient's history and the clinical judgement is the examiner's view;
  // the other factors are what prevention works on.
  bool changeableByPrevention;
};

inline constexpr std::array<FactorFacts, kFactorCount> kFactors = {{
    {RiskFactor::CariesExperience, 3, "Experiência de cárie", 1, 2, kBlankScore, false},
    {RiskFactor::RelatedDiseases, 2, "Doenças relacionadas", 2, 1, kBlankScore, false},
    {RiskFactor::DietContents, 3, "Dieta, conteúdo", 4, 2, kBlankScore, true},
    {RiskFactor::DietFrequency, 3, "Dieta, frequência", 5, 2, kBlankScore, true},
    {RiskFactor::PlaqueAmount, 3, "Quantidade de placa", 6, 2, kBlankScore, true},
    {RiskFactor::MutansStreptococci, 3, "Mutans streptococci", 7, 2, kBlankScore, true},
    {RiskFactor::FluorideProgramme, 3, "Programa de flúor", 8, 2, kBlankScore, true},
    {RiskFactor::SalivaSecretion, 3, "Secreção salivar", 9, 1, kBlankScore, true},
    {RiskFactor::BufferCapacity, 2, "Capacidade tampão", 10, 1, kBlankScore, true},
    {RiskFactor::ClinicalJudgement, 3, "Avaliação clínica", 3, 1, "1", false},
}};

// The factor's number 1..kFactorCount, the order of the score fields.
constexpr int NumberOf(RiskFactor factor) {
  return static_cast<int>(factor);
}
constexpr RiskFactor FactorNumbered(int number) {
  return static_cast<RiskFactor>(number);
}
constexpr const FactorFacts& FactsOf(RiskFactor factor) {
  return kFactors[static_cast<std::size_t>(NumberOf(factor) - 1)];
}

static_assert([] {
  // Rows in number order, and the model positions a permutation of 1..kFactorCount.
  std::array<bool, kFactorCount> seen{};
  for (int i = 0; i < kFactorCount; ++i) {
    const FactorFacts& f = kFactors[static_cast<std::size_t>(i)];
    if (NumberOf(f.factor) != i + 1 || f.modelPosition < 1 || f.modelPosition > kFactorCount ||
        seen[static_cast<std::size_t>(f.modelPosition - 1)])
      return false;
    seen[static_cast<std::size_t>(f.modelPosition - 1)] = true;
  }
  return true;
}());
