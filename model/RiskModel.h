#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Sectors.h"
#include "model/ComputeSectors.h"
#include "model/Normalisation.h"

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

// The factor store: the score texts by entry number, the two adjustment choices and the last
// sector result with its intermediate quantities. A value: the patient session owns one, and a
// test or a computation on copies may hold its own.
class FactorStore {
 public:
  FactorStore();

  void Reset();
  // factor is the entry number 1..kFactorCount; returns the count of factors not given.
  std::uint8_t SetScore(std::uint8_t factor, const std::string& text);
  void SetCountryChoice(std::uint8_t choice);
  void SetGroupChoice(std::uint8_t choice);
  std::uint8_t CountryChoice() const { return country_; }
  std::uint8_t GroupChoice() const { return group_; }

  double ChancePercent() const { return result_.Chance; }
  double DietPercent() const { return result_.Diet; }
  double BacteriaPercent() const { return result_.Bacteria; }
  double SusceptibilityPercent() const { return result_.Susceptibility; }
  double CircumstancesPercent() const { return result_.Circumstances; }

  // True while both choices are 1..3, the only choices the model has adjustment values for.
  bool ChoicesDefined() const;

  // Whether the diagram shows for a count of factors not given (what SetScore returned): with at
  // most three missing and both choices defined; otherwise the notice asking for more scores.
  bool ChartShown(std::uint8_t missingCount) const;

  // The five percentages of the last result, indexed by IndexOf(Sector).
  std::array<double, kSectorCount> SectorPercents() const;

  // Read-only views of the store's state for the chart, the report and the tests.
  const std::string& StoredScore(std::uint8_t factor) const {  // entry number 1..kFactorCount
    return scores_[factor - 1];
  }
  const ScoreTexts& StoredScores() const { return scores_; }
  const NormalisedScores& Normalised() const { return normalised_; }
  SixByteReal AdjustmentSum() const { return adjustmentSum_; }
  const SectorQuantities& LastQuantities() const { return quantities_; }

 private:
  ScoreTexts scores_;
  NormalisedScores normalised_{};
  std::uint8_t country_ = 0;
  std::uint8_t group_ = 0;
  SixByteReal adjustmentSum_;
  SectorResult result_;
  SectorQuantities quantities_{};
};

}  // namespace RiskModel
