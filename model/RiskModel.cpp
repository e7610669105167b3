#include "model/RiskModel.h"

namespace RiskModel {

FactorStore::FactorStore() {
  scores_.fill(std::string(kBlankScore));
}

void FactorStore::Reset() {
  country_ = 0;
  group_ = 0;
  scores_.fill(std::string(kBlankScore));
}

std::uint8_t FactorStore::SetScore(std::uint8_t factor, const std::string& text) {
  scores_[factor - 1] = text.substr(0, 1);

  const NormalisedInput input = NormaliseScores(scores_);
  normalised_ = input.scores;
  const std::uint8_t missing = input.missing;

  if (ChartShown(missing)) {
    result_ = ComputeSectors(normalised_, adjustmentSum_, quantities_);
  }
  return missing;
}

void FactorStore::SetCountryChoice(std::uint8_t choice) {
  country_ = choice;
  adjustmentSum_ = AdjustmentSumOf(country_, group_);
}

void FactorStore::SetGroupChoice(std::uint8_t choice) {
  group_ = choice;
  adjustmentSum_ = AdjustmentSumOf(country_, group_);
}

bool FactorStore::ChoicesDefined() const {
  return ChoiceDefined(country_) && ChoiceDefined(group_);
}

bool FactorStore::ChartShown(std::uint8_t missingCount) const {
  return Computes(missingCount, country_, group_);
}

std::array<double, kSectorCount> FactorStore::SectorPercents() const {
  return PercentsBySector(result_);
}

}  // namespace RiskModel
