#pragma once

#include <QString>

// The line that carries the assessment code on the first page of every document, so that a
// later visit can type the assessment back from the paper.
namespace report {

// "Código da avaliação: " and the grouped code.
inline QString AssessmentCodeLine(const QString& code) {
  return QStringLiteral("Código da avaliação: ") + code;
}

}  // namespace report
