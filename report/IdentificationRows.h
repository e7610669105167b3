#pragma once

#include <vector>

#include <QString>

#include "report/TextBox.h"

namespace platform {
class Canvas;
}

namespace report {

struct PageScale;

// The identification under a one-page document's title (the comparison page, the trend page):
// the report's labels (IdentificationLabels) in bold at the margin, each value beside its label,
// one row each from the first label on. Returns the boxes of the texts drawn, labels and values.
std::vector<TextBox> DrawIdentificationRows(platform::Canvas& canvas, const PageScale& s,
                                            const std::vector<QString>& values);

}  // namespace report
