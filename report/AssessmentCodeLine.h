#pragma once

#include <QString>

#include "common/AssessmentCodeLabel.h"

// The line that carries the assessment code on the first page of every document, so that a
// later visit can type the assessment back from the paper.
namespace report {

// The label and the grouped code.
inline QString AssessmentCodeLine(const QString& code) {
  return QString::fromUtf8(kAssessmentCodeLabel.data(),
                           static_cast<qsizetype>(kAssessmentCodeLabel.size())) +
         code;
}

}  // namespace report
