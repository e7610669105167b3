#include "model/RiskModel.h"

#include <array>
#include <optional>

#include "model/ScoreText.h"

namespace RiskModel {
namespace {

// Adjustment values by choice 1..3 (element [choice - 1]). High risk differs between the boxes.
constexpr std::array<int, 3> kCountryValues = {5, 10, 3};
constexpr std::array<int, 3> kGroupValues = {5, 10, 2};

bool Defined(std::uint8_t choice) {
  return choice >= 1 && choice <= 3;
}

struct Store {
  Store() { scores.fill(std::string(kBlankScore)); }
  std::array<std::string, kFactorCount> scores;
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
  // A choice outside 1..3 has no adjustment value; while one is present nothing is computed.
  const int country = Defined(s.country) ? kCountryValues[s.country - 1] : 0;
  const int group = Defined(s.group) ? kGroupValues[s.group - 1] : 0;
  s.adjustmentSum = SixByteReal::Round(country + group);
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

  std::uint8_t missing = 0;
  for (std::size_t entry = 0; entry < kFactors.size(); ++entry) {
    const std::string& stored = s.scores[entry];
    int value = kScoreNotGiven;
    if (stored == kBlankScore) {
      ++missing;
    } else if (const std::optional<int> number = ReadWholeNumber(stored)) {
      value = *number;
    } else {
      // Score entry passes only blanks and digits; any other text counts as not given rather
      // than being read as some number.
      ++missing;
    }
    // The test is on the value: a stored "9" also takes the default, without being counted.
    if (value == kScoreNotGiven)
      value = kFactors[entry].defaultScore;
    s.normalised[kFactors[entry].modelPosition - 1] = SixByteReal::Round(value);
  }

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
  return Defined(TheStore().country) && Defined(TheStore().group);
}
bool ChartShown(std::uint8_t missingCount) {
  return missingCount < 4 && ChoicesDefined();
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
  std::array<double, kSectorCount> percents{};
  percents[IndexOf(Sector::Chance)] = ChancePercent();
  percents[IndexOf(Sector::Diet)] = DietPercent();
  percents[IndexOf(Sector::Bacteria)] = BacteriaPercent();
  percents[IndexOf(Sector::Susceptibility)] = SusceptibilityPercent();
  percents[IndexOf(Sector::Circumstances)] = CircumstancesPercent();
  return percents;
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
