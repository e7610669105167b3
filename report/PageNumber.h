#pragma once

#include <QString>

#include "report/PageScale.h"
#include "report/TextBox.h"

namespace platform {
class Canvas;
}

// The line that ends every page of the report and of the interpretation: "Página 2 de 3".
namespace report {

inline constexpr int kPageNumberPoints = 10;

QString PageNumberText(int page, int pages);

// The top of the page line of the given height: it ends the printable area's edge margin above
// its bottom, which keeps it well over 8 mm from the paper's edge.
int PageNumberTop(const PageScale& s, int lineHeight);

// Prints the page line centred across the page, in face at kPageNumberPoints regular (the
// canvas holds that face afterwards), and returns its box.
TextBox DrawPageNumber(platform::Canvas& canvas, const PageScale& s, const QString& face, int page,
                       int pages);

}  // namespace report
