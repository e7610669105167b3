#pragma once

#include <optional>
#include <string>
#include <vector>

#include "training/TrainingCase.h"

// The score definitions that a case's measured values decide, as the score rows' hints give them,
// and the check of a reference answer against its own case.
namespace training {

// Meals and snacks a day: 0-3 meals 0, 4-5 1, 6-7 2, more than seven 3.
int DietFrequencyScore(int mealsPerDay);
// The Silness-Löe plaque index rounded to the nearest whole score, halves up.
int PlaqueScore(double plaqueIndex);
// Stimulated saliva of an adult: more than 1,1 ml/min 0 (normal), 0,9-1,1 1, 0,5 up to below 0,9
// 2, below 0,5 3.
int SalivaScore(double mlPerMinute);
// The buffer test's colour: blue 0, green 1, yellow 2; nothing for another text.
std::optional<int> BufferScore(const std::string& colour);

// From this age the saliva values of the definitions apply (they are for adults).
inline constexpr int kAdultAge = 18;
// From this age, exposed roots put the patient in the group "Alto risco".
inline constexpr int kElderlyAge = 60;

// Where the reference contradicts its own case: one message (in Portuguese) a contradiction,
// naming the factor, the value in the text and the score the definition gives. Empty when the
// reference agrees with every measured value of the text.
std::vector<std::string> ContradictionsOf(const TrainingCase& trainingCase);

}  // namespace training
