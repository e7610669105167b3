#pragma once

#include <string>

#include <QString>

#include "common/Factors.h"

// The text of a score as the simulation and the comparison show it: the digit, or "não informado".
inline QString ScoreShown(const std::string& text) {
  return text == kBlankScore ? QStringLiteral("não informado") : QString::fromStdString(text);
}
