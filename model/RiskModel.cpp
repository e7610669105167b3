#include "model/RiskModel.h"

#include <array>
#include <optional>

#include "model/ScoreText.h"

namespace RiskModel {
namespace {

struct FactorRow {
  int modelPosition;
  int defaultScore;
};

// By entry number 1..10 (element [n - 1]).
constexpr std::array<FactorRow, 10> kFactors = {{
    {kCariesExperience, 2},
    {kRelatedDiseases, 1},
    {kDietContents, 2},
    {kDietFrequency, 2},
    {kPlaqueAmount, 2},
    {kMutansStreptococci, 2},
    {kFluorideProgramme, 2},
    {kSalivaSecretion, 1},
    {kBufferCapacity, 1},
    {kClinicalJudgement, 1},
}};

// Adjustment values by choice 1..3 (element [choice - 1]). High risk differs between the boxes.
constexpr std::array<int, 3> kCountryValues = {5, 10, 3};
constexpr std::array<int, 3> kGroupValues = {5, 10, 2};

bool Defined(std::uint8_t choice) {
  return choice >= 1 && choice <= 3;
}

struct Store {
  Store() { scores.fill(std::string(kBlankScore)); }
  std::array<std::string, 10> scores;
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
    int value = kMissingMarker;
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
    if (value == kMissingMarker)
      value = kFactors[entry].defaultScore;
    s.normalised[kFactors[entry].modelPosition - 1] = SixByteReal::Round(value);
  }

  if (missing < 4 && ChoicesDefined()) {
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
int ModelPositionOf(std::uint8_t factor) {
  return kFactors[factor - 1].modelPosition;
}

}  // namespace RiskModel
