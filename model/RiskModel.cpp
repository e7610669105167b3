#include "model/RiskModel.h"

#include <array>

#include "model/Normalisation.h"

namespace RiskModel {
namespace {

struct Store {
  Store() { scores.fill(std::string(kBlankScore)); }
  ScoreTexts scores;
  NormalisedScores normalised{};
  std::uint8_t country = 0;
  std::uint8_t group = 0;
  SixByteReal adjustmentSum;
  SectorResult result;
  SectorQuantities quantities{};
};

Store& TheStore() {
  static Store store;
  return store;
}

void UpdateAdjustmentSum() {
  Store& s = TheStore();
  s.adjustmentSum = AdjustmentSumOf(s.country, s.group);
}

}  // namespace

void Reset() {
  Store& s = TheStore();
  s.country = 0;
  s.group = 0;
  s.scores.fill(std::string(kBlankScore));
}

std::uint8_t SetScore(std::uint8_t factor, const std::string& text) {
  Store& s = TheStore();
  s.scores[factor - 1] = text.substr(0, 1);

  const NormalisedInput input = NormaliseScores(s.scores);
  s.normalised = input.scores;
  const std::uint8_t missing = input.missing;

  if (ChartShown(missing)) {
    s.result = ComputeSectors(s.normalised, s.adjustmentSum, s.quantities);
  }
  return missing;
}

void SetCountryChoice(std::uint8_t choice) {
  TheStore().country = choice;
  UpdateAdjustmentSum();
}

void SetGroupChoice(std::uint8_t choice) {
  TheStore().group = choice;
  UpdateAdjustmentSum();
}

std::uint8_t CountryChoice() {
  return TheStore().country;
}
std::uint8_t GroupChoice() {
  return TheStore().group;
}
bool ChoicesDefined() {
  return ChoiceDefined(TheStore().country) && ChoiceDefined(TheStore().group);
}
bool ChartShown(std::uint8_t missingCount) {
  return Computes(missingCount, TheStore().country, TheStore().group);
}

double ChancePercent() {
  return TheStore().result.Chance;
}
double DietPercent() {
  return TheStore().result.Diet;
}
double BacteriaPercent() {
  return TheStore().result.Bacteria;
}
double SusceptibilityPercent() {
  return TheStore().result.Susceptibility;
}
double CircumstancesPercent() {
  return TheStore().result.Circumstances;
}

std::array<double, kSectorCount> SectorPercents() {
  return PercentsBySector(TheStore().result);
}

const std::string& StoredScore(std::uint8_t factor) {
  return TheStore().scores[factor - 1];
}
const NormalisedScores& Normalised() {
  return TheStore().normalised;
}
SixByteReal AdjustmentSum() {
  return TheStore().adjustmentSum;
}
const SectorQuantities& LastQuantities() {
  return TheStore().quantities;
}

}  // namespace RiskModel
