#pragma once

#include <array>

#include "model/SixByteReal.h"

namespace RiskModel {

// Model positions of the ten factors (the computation's own order, 1-based).
enum ModelPosition : int {
  kCariesExperience = 1,
  kRelatedDiseases = 2,
  kClinicalJudgement = 3,
  kDietContents = 4,
  kDietFrequency = 5,
  kPlaqueAmount = 6,
  kMutansStreptococci = 7,
  kFluorideProgramme = 8,
  kSalivaSecretion = 9,
  kBufferCapacity = 10,
};

// The ten normalised scores by model position: element [p - 1] holds position p.
template <class Real>
using BasicNormalisedScores = std::array<Real, 10>;
using NormalisedScores = BasicNormalisedScores<SixByteReal>;

// Five percentages adding up to 100, unrounded.
struct SectorResult {
  double Chance = 0;
  double Diet = 0;
  double Bacteria = 0;
  double Susceptibility = 0;
  double Circumstances = 0;
};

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

// The same computation in plain double arithmetic, as a reference and for measurement.
SectorResult ComputeSectorsInDouble(const BasicNormalisedScores<double>& scores,
                                    double adjustmentSum,
                                    BasicSectorQuantities<double>& quantities);

// The six-byte fallback constants of the chance and diet values.
SixByteReal ThreeTenths();  // 7F 9A 99 99 99 19
SixByteReal OneTenth();     // 7D CD CC CC CC 4C

}  // namespace RiskModel
