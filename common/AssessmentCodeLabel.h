#pragma once

#include <string_view>

// What stands before the assessment code on every document, UTF-8: the documents print it and
// reading a document's text looks for it.
inline constexpr std::string_view kAssessmentCodeLabel = "Código da avaliação: ";
