#pragma once

#include <array>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "model/SixByteReal.h"

namespace RiskModel {

// Model positions of the ten factors (the computation's own order, 1-based), as the factor table
// maps them.
enum ModelPosition : int {
  kCariesExperience = FactsOf(RiskFactor::CariesExperience).modelPosition,
  kRelatedDiseases = FactsOf(RiskFactor::RelatedDiseases).modelPosition,
  kClinicalJudgement = FactsOf(RiskFactor::ClinicalJudgement).modelPosition,
  kDietContents = FactsOf(RiskFactor::DietContents).modelPosition,
  kDietFrequency = FactsOf(RiskFactor::DietFrequency).modelPosition,
  kPlaqueAmount = FactsOf(RiskFactor::PlaqueAmount).modelPosition,
  kMutansStreptococci = FactsOf(RiskFactor::MutansStreptococci).modelPosition,
  kFluorideProgramme = FactsOf(RiskFactor::FluorideProgramme).modelPosition,
  kSalivaSecretion = FactsOf(RiskFactor::SalivaSecretion).modelPosition,
  kBufferCapacity = FactsOf(RiskFactor::BufferCapacity).modelPosition,
};

// The ten normalised scores by model position: element [p - 1] holds position p.
template <class Real>
using BasicNormalisedScores = std::array<Real, kFactorCount>;
using NormalisedScores = BasicNormalisedScores<SixByteReal>;

// Five percentages adding up to 100, unrounded.
struct SectorResult {
  double Chance = 0;
  double Diet = 0;
  double Bacteria = 0;
  double Susceptibility = 0;
  double Circumstances = 0;
};

// The five percentages indexed by IndexOf(Sector).
inline std::array<double, kSectorCount> PercentsBySector(const SectorResult& result) {
  std::array<double, kSectorCount> percents{};
  percents[IndexOf(Sector::Chance)] = result.Chance;
  percents[IndexOf(Sector::Diet)] = result.Diet;
  percents[IndexOf(Sector::Bacteria)] = result.Bacteria;
  percents[IndexOf(Sector::Susceptibility)] = result.Susceptibility;
  percents[IndexOf(Sector::Circumstances)] = result.Circumstances;
  return percents;
}

// Every intermediate quantity of one computation, in the order they are computed.
template <class Real>
struct BasicSectorQuantities {
  Real CircumstancesBase, BiologicalSum, LevelTwoPoints, LevelThreePoints, PairPoints, GroupPoints,
      CombinedPoints, FluorideCredit, DietBacteriaScore, WeightedBiologicalSum, DryMouthSurcharge,
      NoFluorideSurcharge, DietValue, BacteriaValue, SusceptibilityValue, CircumstancesValue,
      RiskValueSum, NetRiskValue, ChanceBase, RiskPoints, RawChance, JudgedChance, ChanceValue,
      SectorTotal;
};
using SectorQuantities = BasicSectorQuantities<SixByteReal>;

// The model's computation: every quantity stored as a SixByteReal at the end of its step.
SectorResult ComputeSectors(const NormalisedScores& scores, SixByteReal adjustmentSum,
                            SectorQuantities& quantities);

// The same computation for scores that are whole numbers, by model position as NormalisedScores
// (NormaliseWholeScores gives them): the very bits ComputeSectors gives for them as six-byte
// values, which it computes the same way.
SectorResult ComputeSectors(const std::array<int, kFactorCount>& wholeScores,
                            SixByteReal adjustmentSum, SectorQuantities& quantities);

// The same computation rounding every step as written, without the exact shortcuts
// ComputeSectors takes: the reference they must match bit for bit.
SectorResult ComputeSectorsStepByStep(const NormalisedScores& scores, SixByteReal adjustmentSum,
                                      SectorQuantities& quantities);

// The same computation in plain double arithmetic, as a reference and for measurement.
SectorResult ComputeSectorsInDouble(const BasicNormalisedScores<double>& scores,
                                    double adjustmentSum,
                                    BasicSectorQuantities<double>& quantities);

// The six-byte fallback constants of the chance and diet values.
SixByteReal ThreeTenths();  // 7F 9A 99 99 99 19
SixByteReal OneTenth();     // 7D CD CC CC CC 4C

}  // namespace RiskModel
