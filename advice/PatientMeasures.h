#pragma once

#include <string_view>

#include "common/Factors.h"

// What the patient can do about a factor, in plain words for the page the patient takes home
// (Brazilian Portuguese, UTF-8): one or two sentences for each factor that preventive measures
// change, each saying no more than the advice banks' measures for that factor recommend.
// Empty for the factors that prevention does not change.
std::string_view PatientMeasure(RiskFactor factor);
