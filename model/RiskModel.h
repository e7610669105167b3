#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Sectors.h"
#include "model/ComputeSectors.h"

// The factor store: one program-wide instance holding the score texts by entry number, the
// two adjustment choices and the last sector result.
namespace RiskModel {

// AdjustmentChoice values of the "País/Área" and "Grupo" boxes.
inline constexpr std::uint8_t kStandardSample = 1;
inline constexpr std::uint8_t kLowRisk = 2;
inline constexpr std::uint8_t kHighRisk = 3;

// The caption of a choice as both boxes list it and the report prints it (UTF-8, the leading
// blank included); the empty text for a choice outside 1..3, like the boxes' empty fourth item.
constexpr std::string_view ChoiceCaption(std::uint8_t choice) {
  switch (choice) {
    case kStandardSample:
      return " Amostra padrão";
    case kLowRisk:
      return " Baixo risco";
    case kHighRisk:
      return " Alto risco";
    default:
      return {};
  }
}

void Reset();
// factor is the entry number 1..kFactorCount; returns the count of factors not given.
std::uint8_t SetScore(std::uint8_t factor, const std::string& text);
void SetCountryChoice(std::uint8_t choice);
void SetGroupChoice(std::uint8_t choice);
std::uint8_t CountryChoice();
std::uint8_t GroupChoice();

double ChancePercent();
double DietPercent();
double BacteriaPercent();
double SusceptibilityPercent();
double CircumstancesPercent();

// True while both choices are 1..3, the only choices the model has adjustment values for.
bool ChoicesDefined();

// Whether the diagram shows for a count of factors not given (what SetScore returned): with at
// most three missing and both choices defined; otherwise the notice asking for more scores.
bool ChartShown(std::uint8_t missingCount);

// The five percentages of the last result, indexed by IndexOf(Sector).
std::array<double, kSectorCount> SectorPercents();

// Read-only views of the store's state for the chart, the report and the tests.
const std::string& StoredScore(std::uint8_t factor);  // entry number 1..kFactorCount
const NormalisedScores& Normalised();
SixByteReal AdjustmentSum();
const SectorQuantities& LastQuantities();

}  // namespace RiskModel
