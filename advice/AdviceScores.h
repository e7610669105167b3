#pragma once

#include <array>
#include <cstdint>
#include <string>

// The ten scores as the advice selection reads them, by factor number 1..10 in the order of the
// score fields; 9 stands for a score that is not given.
struct AdviceScores {
  static constexpr std::int16_t kNotGiven = 9;

  // Factor numbers (the order of the score fields).
  static constexpr int kCariesExperience = 1;
  static constexpr int kRelatedDiseases = 2;
  static constexpr int kDietContents = 3;
  static constexpr int kDietFrequency = 4;
  static constexpr int kPlaqueAmount = 5;
  static constexpr int kMutansStreptococci = 6;
  static constexpr int kFluorideProgramme = 7;
  static constexpr int kSalivaSecretion = 8;
  static constexpr int kBufferCapacity = 9;
  static constexpr int kClinicalJudgement = 10;

  // Element [f - 1] holds factor f. Every score starts as not given.
  std::array<std::int16_t, 10> byFactor{kNotGiven, kNotGiven, kNotGiven, kNotGiven, kNotGiven,
                                        kNotGiven, kNotGiven, kNotGiven, kNotGiven, kNotGiven};

  std::int16_t Of(int factor) const { return byFactor.at(static_cast<std::size_t>(factor - 1)); }
  void Set(int factor, std::int16_t score) {
    byFactor.at(static_cast<std::size_t>(factor - 1)) = score;
  }

  friend bool operator==(const AdviceScores&, const AdviceScores&) = default;
};

// Builds the advice scores from the ten score field texts, in factor order: a blank " " (or any
// text that is not a whole number) counts as not given, every other text is read as a decimal
// number.
AdviceScores AdviceScoresFromTexts(const std::array<std::string, 10>& fieldTexts);
